#pragma once

#include <QByteArray>
#include <QString>

// The same document with the Author entry of its information set.
QByteArray conAutor(const QByteArray &pdf, const QString &autor);
