#include "editor/textos_ajustados.h"

#include <QCache>
#include <QHashFunctions>

namespace AjusteTexto {

// Found by the cache's lookup beside the type it hashes.
size_t qHash(const Peticion &p, size_t semilla = 0)
{
    return qHashMulti(semilla, p.texto, p.tamLetra, p.caja.width(), p.caja.height(), p.altoMaximo, p.recortar);
}

} // namespace AjusteTexto

namespace {

// Kept by the letters they hold: a few storyboards of long balloons, a
// few megabytes of layouts at most.
constexpr qsizetype kLetrasGuardadas = 200'000;

using Guardados = QCache<AjusteTexto::Peticion, std::shared_ptr<const TextoAjustado>>;

Guardados &guardados()
{
    static Guardados cache(kLetrasGuardadas);
    return cache;
}

} // namespace

namespace TextosAjustados {

std::shared_ptr<const TextoAjustado> de(const AjusteTexto::Peticion &peticion, std::optional<double> pista)
{
    Guardados &cache = guardados();
    if (const auto *hallado = cache.object(peticion))
        return *hallado;
    auto nuevo = std::make_shared<TextoAjustado>();
    nuevo->resultado = AjusteTexto::ajustar(nuevo->documento, peticion, pista);
    // An empty text still costs its place.
    cache.insert(peticion, new std::shared_ptr<const TextoAjustado>(nuevo),
                 std::max<qsizetype>(1, peticion.texto.size()));
    return nuevo;
}

void olvidar()
{
    guardados().clear();
}

} // namespace TextosAjustados
