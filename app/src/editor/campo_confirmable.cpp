#include "editor/campo_confirmable.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A bare field leaves the look to its owner: no frame, no fill, 4 px above and below.
constexpr auto kHojaSinRelleno = "border: none; background: transparent; padding: 4px 0px;";

} // namespace

CampoConfirmable::CampoConfirmable(QString contenido, std::function<void(const QString &)> alConfirmar,
                                   Opciones opciones, QWidget *parent)
    : QWidget(parent)
    , contenido_(std::move(contenido))
    , alConfirmar_(std::move(alConfirmar))
{
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(4);
    if (opciones.etiqueta) {
        etiqueta_ = new QLabel(*opciones.etiqueta, this);
        etiqueta_->setProperty("rol", "etiquetaCampo");
        columna->addWidget(etiqueta_);
    }

    QWidget *editor = nullptr;
    if (opciones.lineas <= 1) {
        linea_ = new QLineEdit(contenido_, this);
        // Enter keeps the focus; the focus-out that may follow finds nothing new to commit.
        connect(linea_, &QLineEdit::returnPressed, this, &CampoConfirmable::_confirmar);
        connect(linea_, &QLineEdit::textChanged, this, &CampoConfirmable::alEscribir);
        editor = linea_;
    } else {
        varias_ = new QPlainTextEdit(contenido_, this);
        varias_->setTabChangesFocus(true);
        varias_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        connect(varias_, &QPlainTextEdit::textChanged, this, &CampoConfirmable::alEscribir);
        editor = varias_;
    }
    if (opciones.estilo)
        editor->setFont(*opciones.estilo);
    if (!opciones.relleno)
        editor->setStyleSheet(kHojaSinRelleno);
    if (varias_) {
        lineas_ = opciones.lineas;
        ajustarAlto();
    }
    if (etiqueta_) {
        etiqueta_->setBuddy(editor);
        editor->setAccessibleName(*opciones.etiqueta);
    }
    editor->installEventFilter(this);
    setFocusProxy(editor);
    columna->addWidget(editor);
}

// Exactly lineas lines high. The style sheet's border and padding count only
// once the field is polished, and change with the sheet.
void CampoConfirmable::ajustarAlto()
{
    varias_->ensurePolished();
    const QFontMetricsF medidas(varias_->font());
    const QMargins m = varias_->contentsMargins();
    const double documento = 2 * varias_->document()->documentMargin();
    // The field lays each line out a whole number of pixels high, and counts
    // its text as fitting only with a pixel to spare below it.
    const int linea = int(std::ceil(medidas.lineSpacing()));
    varias_->setFixedHeight(lineas_ * linea + int(std::ceil(documento)) + 1 + m.top() + m.bottom());
}

QString CampoConfirmable::texto() const
{
    return linea_ ? linea_->text() : varias_->toPlainText();
}

QWidget *CampoConfirmable::campo() const
{
    return linea_ ? static_cast<QWidget *>(linea_) : varias_;
}

void CampoConfirmable::setContenido(const QString &contenido)
{
    contenido_ = contenido;
    if (!(campo()->hasFocus() && editado_) && texto() != contenido_)
        setTexto(contenido_);
}

void CampoConfirmable::setTexto(const QString &texto)
{
    poniendo_ = true;
    if (linea_)
        linea_->setText(texto);
    else
        varias_->setPlainText(texto);
    poniendo_ = false;
    editado_ = false;
}

void CampoConfirmable::alEscribir()
{
    if (poniendo_)
        return;
    editado_ = true;
    // A screen reader or voice control may set the text of a field it never
    // focused; no focus-out will come to commit it. Committed on the next turn
    // of the event loop: replacing a text is a removal and an insertion.
    if (!campo()->hasFocus() && !confirmacionPendiente_) {
        confirmacionPendiente_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                confirmacionPendiente_ = false;
                if (!campo()->hasFocus())
                    _confirmar();
            },
            Qt::QueuedConnection);
    }
}

void CampoConfirmable::_confirmar()
{
    const QString actual = texto();
    if (!editado_ || actual == contenido_)
        return;
    editado_ = false;
    // Until the owner answers with its new value, this is what was committed;
    // a focus-out right after Enter must not report it twice.
    contenido_ = actual;
    alConfirmar_(actual);
}

bool CampoConfirmable::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == varias_ && (evento->type() == QEvent::StyleChange || evento->type() == QEvent::FontChange)) {
        // Measured once the field has taken the change in.
        QMetaObject::invokeMethod(this, &CampoConfirmable::ajustarAlto, Qt::QueuedConnection);
    }
    if (objeto == campo() && evento->type() == QEvent::FocusOut) {
        _confirmar();
        // Left, a long text shows its beginning again, not where the typing stopped.
        if (varias_)
            varias_->verticalScrollBar()->setValue(0);
    }
    return QWidget::eventFilter(objeto, evento);
}
