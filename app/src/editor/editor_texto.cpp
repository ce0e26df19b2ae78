#include "editor/editor_texto.h"

#include "estado/ediciones.h"
#include "estado/estado_editor.h"
#include "tema/aviso_transitorio.h"
#include "texto_capa.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>

EditorTexto::EditorTexto(QString id, const QString &texto, EstadoEditor &editor, QGraphicsItem *parent)
    : QGraphicsTextItem(parent)
    , id_(std::move(id))
    , editor_(&editor)
{
    setPlainText(texto);
    // The editor state keeps the history; a second one here would undo behind its back.
    document()->setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextEditorInteraction);
    // A balloon's placeholder is there to be written over, not added to.
    if (texto == ediciones::textoBocadilloNuevo()) {
        QTextCursor todo(document());
        todo.select(QTextCursor::Document);
        setTextCursor(todo);
    }
    setFlag(QGraphicsItem::ItemIsFocusable);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &EditorTexto::centrar);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (formateando_)
            return;
        acotar();
        if (editor_)
            editor_->setTextoVivo(id_, toPlainText());
    });
}

void EditorTexto::acotar()
{
    const QString texto = toPlainText();
    const QString acotado = Capa::textoAcotado(texto);
    if (acotado.size() == texto.size())
        return;
    // Typing or pasting past the bound: what goes beyond it is left out at once.
    QTextCursor sobra(document());
    sobra.setPosition(int(acotado.size()));
    sobra.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    formateando_ = true;
    sobra.removeSelectedText();
    formateando_ = false;
    if (QGraphicsView *vista = scene() && !scene()->views().isEmpty() ? scene()->views().constFirst() : nullptr)
        AvisoTransitorio::mostrar(
            vista->window(),
            tr("Un texto admite hasta %1 caracteres: lo demás se ha quedado fuera.").arg(Capa::kMaximoTexto));
}

void EditorTexto::ajustar(double tamLetra, QColor color, const QRectF &area)
{
    if (tamLetra == tamLetra_ && area == area_ && color == defaultTextColor())
        return;
    // A balloon that grows as the user types moves its text, but lays out no line anew.
    const bool otrasLineas = tamLetra != tamLetra_ || area.width() != area_.width();
    tamLetra_ = tamLetra;
    area_ = area;
    setDefaultTextColor(color);
    if (otrasLineas) {
        // Formatting is not typing: the layer's text must not be sent again for it.
        formateando_ = true;
        TextoCapa::formatear(*document(), tamLetra, area.width());
        formateando_ = false;
    }
    centrar();
}

void EditorTexto::centrar()
{
    const double alto = document()->size().height();
    setPos(area_.left(), area_.top() + (area_.height() - alto) / 2);
}

void EditorTexto::paint(QPainter *painter, const QStyleOptionGraphicsItem *opcion, QWidget *widget)
{
    // The text sits in its balloon like the static text it replaces: the
    // toolkit's dashed focus frame around it would not.
    QStyleOptionGraphicsItem sinMarco(*opcion);
    sinMarco.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QGraphicsTextItem::paint(painter, &sinMarco, widget);
}

void EditorTexto::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape) {
        clearFocus();
        evento->accept();
        return;
    }
    QGraphicsTextItem::keyPressEvent(evento);
}
