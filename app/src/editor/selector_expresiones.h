#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class FilaEnvolvente;

// The caption "Expresión" and one chip per expression of a character's
// group; hidden when there is nothing to choose. Pressing a chip reports its name.
class SelectorExpresiones : public QWidget
{
    Q_OBJECT

public:
    explicit SelectorExpresiones(std::function<void(const QString &)> alElegir, QWidget *parent = nullptr);

    // Builds the chips anew only when the names differ from those shown.
    void setNombres(const QStringList &nombres);
    const QStringList &nombres() const { return nombres_; }

private:
    std::function<void(const QString &)> alElegir_;
    QStringList nombres_;
    FilaEnvolvente *chips_;
    std::vector<QWidget *> botones_;
};
