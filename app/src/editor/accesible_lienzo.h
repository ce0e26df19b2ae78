#pragma once

#include <QAccessibleWidget>

#include <map>

class LienzoPanel;

// A panel canvas as assistive technology sees it: "Casilla N de M" with the
// panel's note as description, whose children are its layers in stacking
// order, bottom first. The canvas's own viewport is no child: it is only
// where the drawing happens.
class AccesibleLienzo : public QAccessibleWidget
{
public:
    explicit AccesibleLienzo(LienzoPanel *lienzo);
    ~AccesibleLienzo() override;

    // Hands the toolkit this interface for every canvas.
    static QAccessibleInterface *fabrica(const QString &clase, QObject *objeto);
    // Tells assistive technology which layer the selection moved to.
    static void anunciarSeleccion(LienzoPanel *lienzo, const QString &id);

    int childCount() const override;
    QAccessibleInterface *child(int indice) const override;
    int indexOfChild(const QAccessibleInterface *hijo) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessible::State state() const override;

private:
    LienzoPanel *lienzo() const;
    QAccessibleInterface *hijo(const QString &id) const;
    void podar() const;

    // The layers' interfaces, made when first asked for and let go with their layer.
    mutable std::map<QString, QAccessible::Id> hijos_;
};
