/*
 * Shows a centred welcome block: three icon tiles, a title, a paragraph and two buttons whose
 * clicks go on to nuevo and ejemplo. The constructor builds it all once; later calls only change
 * parts of it. setTotalActivos swaps the paragraph, changeEvent has the tiles redrawn for a new
 * palette, and resizeEvent sets the block's width and whether the buttons stand side by side or
 * stacked. The tiles are kept in baldosas_, with each one's icon name in its object name.
 */
#include "inicio/bienvenida.h"

#include "boton_accion.h"
#include "tema/aplicar_tema.h"
#include "tema/fuente.h"
#include "tema/iconos.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {
constexpr int kAnchoMaximo = 560;
constexpr int kMargen = 28;
constexpr int kHuecoBaldosas = 10;
constexpr int kHuecoBotones = 10;
constexpr int kIcono = 34;

// A tile keeps the 4 : 3 shape at whatever width the row gives it.
class Baldosa : public QLabel
{
public:
    using QLabel::QLabel;
    bool hasHeightForWidth() const override { return true; }
    // Layouts ask for this because hasHeightForWidth is true: a width of 160 gives 120, the same
    // shape as sizeHint.
    int heightForWidth(int ancho) const override { return ancho * 3 / 4; }
    QSize sizeHint() const override { return {160, 120}; }
    // Without this the label's pixmap would set a minimum width and keep the row from shrinking.
    QSize minimumSizeHint() const override { return {0, 0}; }
};

// The text is wrapped in HTML to get its line height, so it is escaped first and the label must be
// set to rich text.
QString parrafo(int total)
{
    const QString texto = total > 0
        ? Bienvenida::tr("Arrastra escenas, personajes y bocadillos al tablero. Todo se guarda en este "
                         "equipo: no hace falta cuenta ni internet.")
        : Bienvenida::tr("La biblioteca de arte no se encontró en esta instalación. Puedes crear el guion "
                         "y añadir el arte después.");
    return QStringLiteral("<p style=\"line-height: 145%\">%1</p>").arg(texto.toHtmlEscaped());
}
} // namespace

Bienvenida::Bienvenida(QWidget *parent)
    : QWidget(parent)
    , tema_(temaDePaleta(palette()))
    , bloque_(new QWidget(this))
    , parrafo_(new QLabel(bloque_))
    , crear_(new BotonAccion(tr("Crear mi primer guion"), QStringLiteral("add"), 18, BotonAccion::Estilo::relleno,
                             bloque_))
    , verEjemplo_(new BotonAccion(tr("Ver el ejemplo"), QStringLiteral("auto_awesome"), 17,
                                  BotonAccion::Estilo::contorno, bloque_))
    , botones_(new QBoxLayout(QBoxLayout::LeftToRight))
{
    auto *filaBaldosas = new QHBoxLayout;
    filaBaldosas->setSpacing(kHuecoBaldosas);
    // Each pair holds an icon name and a caption. QT_TR_NOOP only marks the caption for
    // translation; tr() looks it up in the loop.
    for (const auto &[nombre, lectura] :
         {std::pair{"landscape", QT_TR_NOOP("Escenas")}, std::pair{"groups", QT_TR_NOOP("Personajes")},
          std::pair{"chat_bubble", QT_TR_NOOP("Bocadillos")}}) {
        auto *baldosa = new Baldosa(bloque_);
        baldosa->setAccessibleName(tr(lectura));
        baldosa->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // pintarBaldosas reads the icon name back from here, so renaming a tile changes its
        // picture.
        baldosa->setObjectName(QString::fromLatin1(nombre));
        baldosa->setAlignment(Qt::AlignCenter);
        baldosas_.push_back(baldosa);
        // Equal stretch gives the three tiles equal shares of the row.
        filaBaldosas->addWidget(baldosa, 1);
    }

    auto *titulo = new QLabel(tr("Cuenta tu historia en seis viñetas"), bloque_);
    titulo->setFont(fuentePx(titulo, 24, 700));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setWordWrap(true);

    parrafo_->setProperty("tono", QStringLiteral("tenue"));
    parrafo_->setAlignment(Qt::AlignCenter);
    parrafo_->setWordWrap(true);
    parrafo_->setTextFormat(Qt::RichText);

    botones_->setSpacing(kHuecoBotones);
    // A stretch at both ends keeps the buttons in the middle, in a row as well as in a column.
    botones_->addStretch();
    botones_->addWidget(crear_, 0, Qt::AlignHCenter);
    botones_->addWidget(verEjemplo_, 0, Qt::AlignHCenter);
    botones_->addStretch();
    connect(crear_, &QPushButton::clicked, this, &Bienvenida::nuevo);
    connect(verEjemplo_, &QPushButton::clicked, this, &Bienvenida::ejemplo);

    auto *columna = new QVBoxLayout(bloque_);
    columna->setContentsMargins(kMargen, kMargen, kMargen, kMargen);
    columna->setSpacing(0);
    columna->addLayout(filaBaldosas);
    columna->addSpacing(26);
    columna->addWidget(titulo);
    columna->addSpacing(10);
    columna->addWidget(parrafo_);
    columna->addSpacing(22);
    columna->addLayout(botones_);

    auto *centro = new QVBoxLayout(this);
    centro->addWidget(bloque_, 0, Qt::AlignCenter);

    // Until a count is given, the paragraph is the one for an empty library.
    setTotalActivos(0);
    pintarBaldosas();
}

void Bienvenida::changeEvent(QEvent *evento)
{
    // The order matters: seguirPaleta is called only for a palette change, and the tiles are
    // redrawn only when it returns true.
    if (evento->type() == QEvent::PaletteChange && seguirPaleta(tema_, palette()))
        pintarBaldosas();
    QWidget::changeEvent(evento);
}

void Bienvenida::setTotalActivos(int total)
{
    parrafo_->setText(parrafo(total));
}

void Bienvenida::pintarBaldosas()
{
    const Colores &c = tema_.colores;
    for (QLabel *baldosa : baldosas_) {
        baldosa->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid %2; border-radius: 10px;")
                                   .arg(c.contenedorSuperficieMaximo.name(), c.contornoVariante.name()));
        // The icon is faded into its own pixmap: a label has no opacity of its own.
        const qreal ratio = devicePixelRatioF();
        // Sized in device pixels and then marked with the ratio: at a ratio of 2 the pixmap holds
        // 68 × 68 pixels and still shows as 34 × 34, so the icon stays sharp.
        QPixmap tenue(QSize(kIcono, kIcono) * ratio);
        tenue.setDevicePixelRatio(ratio);
        tenue.fill(Qt::transparent);
        QPainter p(&tenue);
        p.setOpacity(0.45);
        icono(baldosa->objectName(), c.sobreSuperficieVariante, kIcono).paint(&p, QRect(0, 0, kIcono, kIcono));
        // The painter must let go of the pixmap before the label takes it.
        p.end();
        baldosa->setPixmap(tenue);
    }
}

void Bienvenida::resizeEvent(QResizeEvent *)
{
    // A width of 800 gives 504 inside and a block of 560; 400 gives 344 and 400. Below 56 the
    // inside stays at 0 rather than going negative.
    const int interior = std::max(std::min(width(), kAnchoMaximo) - 2 * kMargen, 0);
    bloque_->setFixedWidth(interior + 2 * kMargen);
    // With hints of 220 and 180 the row needs 410: it fits in 504 but is stacked in 344. The hints
    // do not depend on the current direction, so the choice cannot flip back and forth.
    const bool caben = crear_->sizeHint().width() + kHuecoBotones + verEjemplo_->sizeHint().width() <= interior;
    botones_->setDirection(caben ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}
