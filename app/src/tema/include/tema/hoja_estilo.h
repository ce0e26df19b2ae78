#pragma once

#include <QString>

struct Tema;

// The one style sheet of the application, made from the theme. Screens pick
// the shapes below with dynamic properties (set before the widget is shown,
// or call style()->polish after changing one):
//
//   QPushButton                      outlined button (also every dialog button)
//   QPushButton[estilo="relleno"]    filled button in the primary colour
//   QPushButton[estilo="contorno"]   outlined button, stated explicitly
//   QToolButton                      flat icon button with a round hover tint
//   QFrame[tarjeta="true"]           card: card fill, radius 14, 1-px border
//   QFrame[divisor="horizontal"]     1-px divider line; "vertical" likewise
//   QLabel[tono="tenue"]             muted text (on-surface-variant)
//   QLineEdit, QTextEdit, QPlainTextEdit
//                                    filled text fields; focus gives the
//                                    1.6-px primary border
//   AvisoTransitorio                 the transient notice
//   QToolTip, QMenu, QScrollBar, QSlider, QCheckBox follow the theme unasked.
//
// Qt draws style-sheet borders in whole logical pixels, so the focused 1.6-px
// border shows as 2 px at a ratio of 1; the padding keeps the text still.
QString hojaEstilo(const Tema &tema);
