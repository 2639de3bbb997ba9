/*
 * Listens for uncaught errors before the stage starts, so that errors from the start count too,
 * and turns each one still untaken at the end into a test failure.
 */
#include "support/StageFixture.h"

#include "platform/runtime/UncaughtErrors.h"

namespace gearwick::test {

StageFixture::StageFixture(QSize screenSize, int contentScale) : StageDriver(screenSize) {
    addUncaughtErrorHandler({lifetime(), [this](const QString& message) { m_uncaughtErrors.append(message); }});
    stage().setContentScale(contentScale);
    stage().start();
}

StageFixture::~StageFixture() {
    for (const QString& message : m_uncaughtErrors)
        ADD_FAILURE() << "Uncaught error: " << message.toStdString();
}

} // namespace gearwick::test
