#pragma once

#include "exportar/exportador.h"

#include "carpeta_temporal.h"
#include "dialogo_falso.h"
#include "esperar.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QTest>

#include <string>
#include <vector>

// An area that paints itself in one colour, easy to find again in a file.
class Muestra : public QWidget
{
public:
    Muestra(QColor color, QWidget *parent)
        : QWidget(parent)
        , color_(color)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), color_); }

private:
    QColor color_;
};

// A shown window with six 240 x 180 areas in six clear colours, a save
// dialog answered by the test and a temporary folder to write to.
class EntornoExportar : public ::testing::Test
{
public:
    static constexpr int kAreas = 6;
    static inline const QSize kTamano{240, 180};
    static inline const QColor kColores[kAreas] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow};

protected:
    EntornoExportar()
    {
        ventana.resize(3 * kTamano.width(), 2 * kTamano.height());
        for (int i = 0; i < kAreas; ++i) {
            auto *area = new Muestra(kColores[i], &ventana);
            area->setGeometry(QRect(QPoint((i % 3) * kTamano.width(), (i / 3) * kTamano.height()), kTamano));
            areas.push_back(area);
        }
        ventana.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    }

    // The text form of what running the task threw; empty when it did not.
    template<typename T>
    static std::string errorDe(QCoro::Task<T> tarea)
    {
        try {
            esperarValor(std::move(tarea));
        } catch (const std::exception &e) {
            return e.what();
        }
        return {};
    }

    QStringList archivos() const { return QDir(tmp.ruta()).entryList(QDir::Files | QDir::Hidden); }

    QWidget ventana;
    std::vector<QWidget *> areas;
    CarpetaTemporal tmp;
    DialogoFalso dialogo;
};
