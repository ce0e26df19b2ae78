/*
 * Keeps Qt's remembered file dialog settings as they were: on Windows the constructor copies the
 * group and the destructor restores it, dropping keys added in between; elsewhere the settings are
 * turned away from the disk.
 */
#include "exportar/memoria_de_qt_intacta.h"

#include <QSettings>

namespace {

#ifdef Q_OS_WIN
const QString kOrganizacion = QStringLiteral("QtProject");
const QString kGrupo = QStringLiteral("FileDialog");
#endif

} // namespace

MemoriaDeQtIntacta::MemoriaDeQtIntacta()
{
#ifdef Q_OS_WIN
    QSettings memoria(QSettings::NativeFormat, QSettings::UserScope, kOrganizacion);
    memoria.beginGroup(kGrupo);
    for (const QString &clave : memoria.allKeys())
        antes_.insert(clave, memoria.value(clave));
#else
    // Done once per process and not undone. /dev/null is no directory, so nothing can be stored
    // beneath it by native user settings opened afterwards.
    static const bool hecho = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null/zorbalin"));
        return true;
    }();
    Q_UNUSED(hecho);
#endif
}

MemoriaDeQtIntacta::~MemoriaDeQtIntacta()
{
#ifdef Q_OS_WIN
    QSettings memoria(QSettings::NativeFormat, QSettings::UserScope, kOrganizacion);
    if (antes_.isEmpty()) {
        memoria.remove(kGrupo);
        return;
    }
    memoria.beginGroup(kGrupo);
    for (const QString &clave : memoria.allKeys())
        if (!antes_.contains(clave))
            memoria.remove(clave);
    for (auto it = antes_.cbegin(); it != antes_.cend(); ++it)
        memoria.setValue(it.key(), it.value());
#endif
}
