#include "modelo_activos.h"

#include "editor/arrastre_activo.h"

#include <QMimeData>

void ModeloActivos::setPiezas(std::vector<Activo> piezas)
{
    beginResetModel();
    piezas_ = std::move(piezas);
    endResetModel();
}

int ModeloActivos::rowCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : int(piezas_.size());
}

QVariant ModeloActivos::data(const QModelIndex &indice, int rol) const
{
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Activo &activo = pieza(indice);
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: return activo.nombre;
    case RolRuta: return activo.ruta;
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
    return ArrastreActivo::empaquetar(pieza(indices.first())).release();
}
