#include "platform/runtime/http/NetworkThread.h"

namespace gearwick {

NetworkThread::NetworkThread() : m_context(new QObject) {
    m_thread.setObjectName("Network");
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

NetworkThread::~NetworkThread() {
    m_thread.quit();
    m_thread.wait();
    // The thread's loop has ended, so the context goes here, and the calls still posted to it with it.
    delete m_context;
}

void NetworkThread::post(std::function<void()> call) {
    QMetaObject::invokeMethod(m_context, std::move(call), Qt::QueuedConnection);
}

void NetworkThread::runAndWait(const std::function<void()>& call) {
    QMetaObject::invokeMethod(m_context, call, Qt::BlockingQueuedConnection);
}

} // namespace gearwick
