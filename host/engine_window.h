#pragma once

#include "win32_window.h"

class BaseDatos;

// The main window: hosts the application's root view as its only content and
// comes up together with its first drawn frame.
class EngineWindow : public Win32Window
{
public:
    explicit EngineWindow(BaseDatos &baseDatos);

protected:
    bool onCreate() override;

private:
    BaseDatos &baseDatos_;
};
