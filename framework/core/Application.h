// The one application object of the process: instance handles and command line, the main window, the
// WinMap, the accelerator table, the window classes the framework registered, and the timer list. Its run
// is the message loop; the program's exit code is the WM_QUIT's wParam.
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"
#include "platform/api/types.h"

class ResourceName;
class SimpleList;
class TimerRegistry;
class Window;
class WinMap;

class Application : public HeapObject {
public:
    Application(HINSTANCE instance, HINSTANCE previousInstance, const char* commandLine,
                uint16_t showCommand);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Unregisters every class the framework registered, deletes the shared control brush and frees the
    // accelerator table.
    ~Application();

    // The message loop, until WM_QUIT; gives the exit code. Loops may nest (modal dialogs run one).
    uint16_t run();
    void quit();
    // 1 when a table was loaded (it replaces the previous one, which is freed), else 0.
    int loadAccelerators(const ResourceName& name);

    // The application's instance, or 0 before there is an application.
    static HINSTANCE instanceHandle();

    // ---- What the folders above core register ----
    // core cannot name the timer registry (framework/visual) nor the dialog frames' control-class records
    // (framework/dialogs); each registers here what the application runs for it. A registration replaces
    // the one before and holds for the whole process.
    using TimerRegistryCall = void (*)(TimerRegistry* registry);
    // Registered by the timer registry when it is made: tick runs its due entries, release deletes it.
    static void registerTimerRegistry(TimerRegistryCall tick, TimerRegistryCall release);
    // Registered by the dialog frames when they record their first control class: frees the records and
    // the modules they loaded.
    static void registerControlClassRelease(void (*release)());
    // Runs the due entries of the timer registry, when there is one; every framework window procedure calls
    // it on WM_TIMER.
    void tickTimers();
    // Deletes the timer registry, when there is one; the destructor calls it.
    void releaseTimers();

    // Whether a message for the window may be a command of the main window: the window is the main window
    // or one of its descendants, and the main window is enabled.
    bool isForMainWindow(HWND window) const;

    HINSTANCE instance;
    HINSTANCE previousInstance;
    SimpleList* classNames; // Strings, owned
    uint16_t showCommand;
    const char* commandLine;
    Window* mainWindow = nullptr;
    WinMap* winMap;
    HACCEL accelerators = 0;
    TimerRegistry* timers = nullptr; // owned by the timer registry
    uint16_t exitCode = 0;
    // How many runs are under way.
    uint16_t runDepth = 0;
};

// The one application, set by the program's entry.
extern Application* application;
// The active modeless dialog, whose keys the loop hands to IsDialogMessage; 0 for none.
extern HWND activeDialogWindow;
// The MDI client, whose system keys the loop translates; 0 for none.
extern HWND mdiClientWindow;
// The brush last returned for WM_CTLCOLOR; one in the whole program.
extern HBRUSH sharedControlBrush;

// The screen's device capabilities, read once by the application's constructor.
struct ScreenMetrics {
    int16_t horizontalResolution;
    int16_t verticalResolution;
    int16_t logPixelsX;
    int16_t logPixelsY;
    int16_t horizontalSize;
    int16_t verticalSize;
};
extern ScreenMetrics screenMetrics;
