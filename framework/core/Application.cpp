#include "framework/core/Application.h"

#include "framework/core/ResourceName.h"
#include "framework/core/SimpleList.h"
#include "framework/core/String.h"
#include "framework/core/WinMap.h"
#include "framework/core/Window.h"
#include "framework/core/debugOutput.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel.h"
#include "platform/api/look.h"
#include "platform/api/user.h"

Application* application = nullptr;
HWND activeDialogWindow = 0;
HWND mdiClientWindow = 0;
HBRUSH sharedControlBrush = 0;
ScreenMetrics screenMetrics{};

namespace {

Application::TimerRegistryCall timerRegistryTick = nullptr;
Application::TimerRegistryCall timerRegistryRelease = nullptr;
void (*controlClassRelease)() = nullptr;

} // namespace

Application::Application(HINSTANCE instance, HINSTANCE previousInstance, const char* commandLine,
                         uint16_t showCommand)
    : instance(instance), previousInstance(previousInstance), classNames(new SimpleList),
      showCommand(showCommand), commandLine(commandLine), winMap(new WinMap) {
    debugOutput("WinMap is %lx", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(winMap)));
    activeDialogWindow = 0;
    mdiClientWindow = 0;
    HWND desktop = GetDesktopWindow();
    HDC dc = GetDC(desktop);
    screenMetrics = ScreenMetrics{static_cast<int16_t>(GetDeviceCaps(dc, HORZRES)),
                                  static_cast<int16_t>(GetDeviceCaps(dc, VERTRES)),
                                  static_cast<int16_t>(GetDeviceCaps(dc, LOGPIXELSX)),
                                  static_cast<int16_t>(GetDeviceCaps(dc, LOGPIXELSY)),
                                  static_cast<int16_t>(GetDeviceCaps(dc, HORZSIZE)),
                                  static_cast<int16_t>(GetDeviceCaps(dc, VERTSIZE))};
    ReleaseDC(desktop, dc);
}

Application::~Application() {
    if (classNames) {
        while (auto* name = static_cast<String*>(classNames->popFront())) {
            UnregisterClass(name->text(), instance);
            delete name;
        }
        delete classNames;
    }
    if (sharedControlBrush) {
        DeleteObject(sharedControlBrush);
        sharedControlBrush = 0;
    }
    if (controlClassRelease) controlClassRelease();
    releaseTimers();
    if (accelerators) FreeResource(accelerators);
    delete winMap;
}

HINSTANCE Application::instanceHandle() {
    return application ? application->instance : 0;
}

void Application::registerTimerRegistry(TimerRegistryCall tick, TimerRegistryCall release) {
    timerRegistryTick = tick;
    timerRegistryRelease = release;
}

void Application::registerControlClassRelease(void (*release)()) {
    controlClassRelease = release;
}

void Application::tickTimers() {
    if (timers && timerRegistryTick) timerRegistryTick(timers);
}

void Application::releaseTimers() {
    if (timers && timerRegistryRelease) timerRegistryRelease(timers);
    timers = nullptr;
}

uint16_t Application::run() {
    MSG msg{};
    ++runDepth;
    while (GetMessage(&msg, 0, 0, 0) && msg.message != WM_QUIT) {
        if (accelerators && mainWindow && activeDialogWindow == 0 && isForMainWindow(msg.hwnd) &&
            TranslateAccelerator(mainWindow->handle, accelerators, &msg))
            continue;
        if (mdiClientWindow && TranslateMDISysAccel(mdiClientWindow, &msg)) continue;
        if (activeDialogWindow && IsWindow(activeDialogWindow) && IsDialogMessage(activeDialogWindow, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    --runDepth;
    // A modal dialog's loop ends with a quit posted to its window. A quit for the whole program (the session
    // ending while a dialog is up) is posted again, so that the loops around this one end as well.
    if (runDepth > 0 && msg.message == WM_QUIT && msg.hwnd == 0) PostQuitMessage(msg.wParam);
    exitCode = msg.wParam;
    return exitCode;
}

// The help viewer shares the program's loop but is a program of its own to the user: keys typed there are
// not the main window's commands. Neither are keys for windows of the main window while it is disabled
// under a modal dialog.
bool Application::isForMainWindow(HWND window) const {
    HWND main = mainWindow->handle;
    return (window == main || IsChild(main, window)) && IsWindowEnabled(main);
}

void Application::quit() {
    PostQuitMessage(0);
}

int Application::loadAccelerators(const ResourceName& name) {
    HACCEL table = 0;
    if (name.moduleFileName) {
        HINSTANCE library = LoadLibrary(name.moduleFileName);
        if (library < 32) return 0;
        table = LoadAccelerators(library, name.value());
        FreeLibrary(library);
    } else {
        table = LoadAccelerators(name.instance ? name.instance : instance, name.value());
    }
    // The table replaced is given back: nothing else holds it, and keeping it would leak it.
    if (accelerators && accelerators != table) FreeResource(accelerators);
    accelerators = table;
    return table ? 1 : 0;
}
