#pragma once

#include "platform/mvc/Notifier.h"

namespace gearwick {

/// One part of the model, which answers by notification. A subclass holds its name as
/// `static constexpr auto NAME = "CarsProxy";` and passes it to this constructor.
class Proxy : public Notifier {
public:
    [[nodiscard]] const QString& proxyName() const { return m_name; }

protected:
    explicit Proxy(QString name) : m_name(std::move(name)) {}

    virtual void onRegister() {}

private:
    friend class Facade;

    QString m_name;
};

} // namespace gearwick
