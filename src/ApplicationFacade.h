#pragma once

#include "platform/mvc/Facade.h"

namespace gearwick {

class HttpClient;

/// The application's facade. Building it builds the model and the command table.
class ApplicationFacade : public Facade {
public:
    ApplicationFacade();

    /// Sends STARTUP.
    void startup(Lifetime app);

private:
    void initializeHttpClient();
    void initializeModel();
    void initializeController();

    std::shared_ptr<HttpClient> m_httpClient;
};

} // namespace gearwick
