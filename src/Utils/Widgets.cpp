/*
 * Registers the C++ widget classes as QML types, all under one module in version 1.0.
 */
#include "Utils/RowList.h"
#include "Utils/SimpleCalendarControl.h"
#include "Utils/SimpleSelect.h"
#include "Utils/SimpleSlider.h"

#include <QCoreApplication>

// The C++ half of `import Kavomark.Widgets`; the other half is in qml/.
static void registerWidgets()
{
    const char* const module = "Kavomark.Widgets";
    qmlRegisterType<RowList>(module, 1, 0, "RowList");
    qmlRegisterType<SimpleCalendarControl>(module, 1, 0, "SimpleCalendarControl");
    qmlRegisterType<SimpleClipButton>(module, 1, 0, "SimpleClipButton");
    qmlRegisterType<SimpleSelect>(module, 1, 0, "SimpleSelect");
    qmlRegisterType<SimpleSelectItem>(module, 1, 0, "SimpleSelectItem");
    qmlRegisterType<SimpleSlider>(module, 1, 0, "SimpleSlider");
}

// Qt runs the function while the application object is being constructed, so the types are known
// before main() goes on to load any QML.
Q_COREAPP_STARTUP_FUNCTION(registerWidgets)
