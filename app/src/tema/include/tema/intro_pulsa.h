#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Makes Enter press the focused button anywhere inside a page, as Space
// does, the way desktop users expect outside dialogs too. Dialogs keep
// their own rule: there Enter presses the default button.
class IntroPulsa : public QObject
{
    Q_OBJECT

public:
    explicit IntroPulsa(QWidget *pagina);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QPointer<QWidget> pagina_;
};
