#pragma once

#include "standin/service/Records.h"
#include "standin/service/Router.h"

/// Each function adds the routes of one outside service, or of one area of the content service.
namespace standin {

inline const QString API = "/api/v1/";

inline constexpr char DEMO_ID[] = "demo-user";
inline constexpr char DEMO_USERNAME[] = "demo";
inline constexpr char DEMO_PASSWORD[] = "gearwick";
inline constexpr char DEMO_EMAIL[] = "demo@gearwick.example";

// These only read the two stores, and may run side by side.
void addCatalogueRoutes(Router& router, const ContentStore& content);
void addPictureRoutes(Router& router, const ContentStore& content, const ContentStore& files);
void addTextRoutes(Router& router);
void addAdAndTimeRoutes(Router& router);

// These run one at a time.
void addAccountRoutes(Router& router, Records& records);
void addBackgroundRoutes(Router& router, Records& records);
void addTuningRoutes(Router& router, Records& records);
void addFacebookRoutes(Router& router, Records& records);
void addVkRoutes(Router& router, Records& records);
void addTwitterRoutes(Router& router, Records& records);

} // namespace standin
