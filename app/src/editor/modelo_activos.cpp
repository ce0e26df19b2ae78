/*
 * Serves the library's pieces to a view as a flat list and packs a dragged one for the canvases.
 * The pieces and the heads arrive through separate setters, in either order, and data combines
 * them on request.
 */
#include "modelo_activos.h"

#include "editor/arrastre_activo.h"

#include <QMimeData>

namespace {

// "Mateo · pose 01" becomes "Mateo", "pose 01" on the line below.
QString lineasDe(const Activo &activo)
{
    // Splits at the last separator, so a name that contains one earlier keeps it on the first
    // line. In "Mateo · pose 01" the cut is 5 and the pose starts at 8.
    const qsizetype corte = activo.grupo ? activo.nombre.lastIndexOf(QStringLiteral(" · ")) : -1;
    if (corte <= 0)
        return activo.nombre;
    return activo.nombre.left(corte) + u'\n' + activo.nombre.mid(corte + 3);
}

} // namespace

void ModeloActivos::setPiezas(std::vector<Activo> piezas)
{
    beginResetModel();
    piezas_ = std::move(piezas);
    endResetModel();
}

void ModeloActivos::setCabezas(CabezasPorGrupo cabezas)
{
    cabezas_ = std::move(cabezas);
    // An empty list has no valid first or last index to announce.
    if (!piezas_.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {RolCabeza});
}

QString ModeloActivos::cabezaDe(const Activo &activo) const
{
    if (activo.tipo != QLatin1String("personaje") || !activo.grupo)
        return {};
    // A group without a neutral head gives an empty string, the same as a piece that is no
    // character.
    return cabeza(cabezas_, *activo.grupo, QStringLiteral("neutral")).value_or(QString());
}

int ModeloActivos::rowCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : int(piezas_.size());
}

QVariant ModeloActivos::data(const QModelIndex &indice, int rol) const
{
    // pieza does not check the row, so stale or foreign indexes must be stopped here.
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Activo &activo = pieza(indice);
    switch (rol) {
    case Qt::DisplayRole: return lineasDe(activo);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: return activo.nombre;
    case RolRuta: return activo.ruta;
    case RolCabeza: return cabezaDe(activo);
    default: return {};
    }
}

Qt::ItemFlags ModeloActivos::flags(const QModelIndex &indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

QStringList ModeloActivos::mimeTypes() const
{
    return {QString::fromLatin1(ArrastreActivo::kTipoMime)};
}

QMimeData *ModeloActivos::mimeData(const QModelIndexList &indices) const
{
    if (indices.isEmpty() || !indices.first().isValid())
        return nullptr;
    // A drag carries the first index alone, and release hands ownership to the caller.
    return ArrastreActivo::empaquetar(pieza(indices.first())).release();
}
