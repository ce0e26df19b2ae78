/*
 * Carries a Unix signal into the Qt event loop through a socket pair: the handler writes one byte
 * to one end, and a notifier on the other reads it and runs the callback. The pair is global to
 * the process, made once and reused by later instances.
 */
#include "senal_terminar.h"

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler may only write to a descriptor; the notifier reads it on the UI thread.
int tuberia[2] = {-1, -1};

extern "C" void alRecibirSenal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t escrito = ::write(tuberia[0], &byte, 1);
}

} // namespace

SenalTerminar::SenalTerminar(std::function<void()> alTerminar, QObject *parent)
    : QObject(parent)
    , alTerminar_(std::move(alTerminar))
{
    if (tuberia[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, tuberia) != 0)
        return;
    aviso_ = new QSocketNotifier(tuberia[1], QSocketNotifier::Read, this);
    connect(aviso_, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] const ssize_t leido = ::read(tuberia[1], &byte, 1);
        alTerminar_();
    });
    struct sigaction accion = {};
    accion.sa_handler = alRecibirSenal;
    sigemptyset(&accion.sa_mask);
    // SA_RESTART lets a blocking read or write that the signal interrupted resume instead of
    // failing with EINTR.
    accion.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &accion, nullptr);
    ::sigaction(SIGHUP, &accion, nullptr);
}

SenalTerminar::~SenalTerminar()
{
    // Without a notifier the socket pair failed and no handler was installed, so there is nothing
    // to restore.
    if (!aviso_)
        return;
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}

#else

SenalTerminar::SenalTerminar(std::function<void()> alTerminar, QObject *parent)
    : QObject(parent)
    , alTerminar_(std::move(alTerminar))
{
}

SenalTerminar::~SenalTerminar() = default;

#endif
