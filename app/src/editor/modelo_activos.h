#pragma once

#include "datos/activo.h"

#include <QAbstractListModel>

#include <vector>

// The pieces the library lists, in query order, for its grid. A dragged piece
// travels as the art payload the panel canvases accept.
class ModeloActivos : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Rol { RolRuta = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    void setPiezas(std::vector<Activo> piezas);
    const std::vector<Activo> &piezas() const { return piezas_; }
    const Activo &pieza(const QModelIndex &indice) const { return piezas_[std::size_t(indice.row())]; }

    int rowCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indices) const override;

private:
    std::vector<Activo> piezas_;
};
