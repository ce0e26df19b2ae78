#pragma once

#include "dominio/guion.h"
#include "estado/descripcion_capa.h"
#include "exportar/dialogo_guardar.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCoroTask>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <map>
#include <memory>
#include <optional>

// Turns what the editor draws into files the user keeps: a PNG image of a
// drawn area (the board, one panel) or the PDF document of a storyboard.
// It holds nothing between calls. Each export captures first and only then
// asks where to save, so what it captures is what was on screen when it was
// called; a cancelled dialog writes nothing and gives nothing back.
class Exportador
{
    Q_DECLARE_TR_FUNCTIONS(Exportador)

public:
    // Marks a drawn area: the widget that draws it.
    using Clave = QPointer<QWidget>;

    // The least ratio of a panel in the document; a panel small on screen
    // gets more, so that its picture has print resolution on the page.
    static constexpr double kRatioPdf = 2.5;
    // Made when asked, not at start-up: the label is in the language of that moment.
    static TipoArchivo tipoPng() { return {tr("Imagen PNG"), QStringLiteral("png")}; }
    static TipoArchivo tipoPdf() { return {tr("Documento PDF"), QStringLiteral("pdf")}; }
    static TipoArchivo tipoGif() { return {tr("Animación GIF"), QStringLiteral("gif")}; }
    // The width of the animation's frames; their height keeps the panel's shape.
    static constexpr int kAnchoGif = 960;

    // The area drawn as it is on screen, its logical size times ratio in
    // pixels: what every export starts from.
    static QImage imagenDe(const Clave &clave, double ratio);
    // The same picture as PNG bytes.
    static QCoro::Task<QByteArray> capturar(Clave clave, double ratio);
    // The path written, or nothing when the user cancelled. A null dialog
    // means the platform's own.
    static QCoro::Task<std::optional<QString>> guardarPng(Clave clave, QString nombre, double ratio,
                                                          DialogoGuardar *dialogo = nullptr);
    // claves holds one key per panel index of the storyboard; arte names
    // what the panels show for readers of the document.
    static QCoro::Task<std::optional<QString>> guardarPdf(GuionPtr guion, std::map<int, Clave> claves,
                                                          DialogoGuardar *dialogo = nullptr, ArteConocido arte = {});
    // The panels in order, each shown for its duration, looping. The frames
    // are captured before the dialog opens; the file is encoded and written
    // on a worker thread, so the caller's screen stays usable, and a program
    // closed meanwhile waits for the write to end. avance, when given,
    // counts the frames encoded.
    static QCoro::Task<std::optional<QString>> guardarGif(GuionPtr guion, std::map<int, Clave> claves,
                                                          DialogoGuardar *dialogo = nullptr,
                                                          std::shared_ptr<std::atomic<int>> avance = {});
    // The ratio each drawn panel is captured at for the document (panels
    // whose area is not drawn are left out).
    static std::map<int, double> razonesPdf(const Guion &guion, const std::map<int, Clave> &claves);

private:
    // A file name made of the text's letters, digits, spaces (as hyphens),
    // underscores and hyphens; "zorbalin" when none is left.
    static QString _limpio(const QString &texto);
};
