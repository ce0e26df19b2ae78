#pragma once

#include "datos/activo.h"
#include "datos/cabezas.h"

#include <QAbstractListModel>

#include <vector>

// The pieces the library lists, in query order, for its grid. A dragged piece
// travels as the art payload the panel canvases accept. A character's pose is
// shown with its group's neutral head, as it lands on a panel, and its name on
// two lines, the character's name above the pose: on one line the pose, which
// tells the cards apart, is what a narrow card would cut.
class ModeloActivos : public QAbstractListModel
{
    Q_OBJECT
public:
    // RolCabeza: the head drawn over the art; empty for all but characters.
    enum Rol { RolRuta = Qt::UserRole + 1, RolCabeza };

    using QAbstractListModel::QAbstractListModel;

    void setPiezas(std::vector<Activo> piezas);
    void setCabezas(CabezasPorGrupo cabezas);
    const std::vector<Activo> &piezas() const { return piezas_; }
    const Activo &pieza(const QModelIndex &indice) const { return piezas_[std::size_t(indice.row())]; }

    int rowCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indices) const override;

private:
    QString cabezaDe(const Activo &activo) const;

    std::vector<Activo> piezas_;
    CabezasPorGrupo cabezas_;
};
