#pragma once

#include "editor/ajuste_texto.h"

#include <QTextDocument>

#include <memory>
#include <optional>

// A text fitted to its box, laid out and ready to draw. Shared, never changed
// once made: every canvas that shows the same text in the same box (the board
// opened again, a presentation, an export) draws the one laid out first.
struct TextoAjustado
{
    AjusteTexto::Resultado resultado;
    QTextDocument documento;
};

namespace TextosAjustados {

// The fitted text for the request, laid out now or found among the recent
// ones. `pista` as for AjusteTexto::ajustar. Only on the thread of the widgets.
std::shared_ptr<const TextoAjustado> de(const AjusteTexto::Peticion &peticion, std::optional<double> pista = {});

// Lets go of every text kept: the next requests are laid out anew, as the
// first time a storyboard opens.
void olvidar();

} // namespace TextosAjustados
