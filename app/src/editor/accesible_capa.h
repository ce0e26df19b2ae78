#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class LienzoPanel;

// One layer of a panel canvas as assistive technology sees it: a picture
// named by its piece and its place, selectable, focused while it is the
// selected layer of the canvas that holds the keyboard focus. It reads the
// canvas each time it is asked, so it never shows a stale layer.
class AccesibleCapa : public QAccessibleInterface
{
public:
    AccesibleCapa(LienzoPanel *lienzo, QString id);

    const QString &id() const { return id_; }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override;

private:
    QPointer<LienzoPanel> lienzo_;
    QString id_;
};
