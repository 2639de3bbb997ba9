#pragma once

#include "platform/runtime/PerRun.h"
#include "view/components/core/FramedMenuScreen.h"

#include <optional>
#include <vector>

namespace gearwick {

class AdControl;
class Brand;
class Car;
class LanguagePicker;
class MultilingualToggleSwitch;
template <class T>
class List;

/// The home screen, the root of the stack: the featured cars above a menu of the brands and their models, with the
/// choice of language and of picture quality.
class BrandsScreen : public FramedMenuScreen, public Multilingual {
public:
    using Brands = std::vector<std::shared_ptr<Brand>>;
    using Cars = std::vector<std::shared_ptr<Car>>;

    static constexpr EventType<std::shared_ptr<Car>> CAR_SELECTED{"CarSelected"};
    static constexpr EventType<> GARAGE_SELECTED{"GrageSelected"};
    static constexpr EventType<> LOGOUT_SELECTED{"LogoutSelected"};
    static constexpr EventType<> INSTRUCTION_SELECTED{"INSTRUCTION_SELECTED"};
    /// miniFrameCheck() has reached its other side.
    static constexpr EventType<> MINIFRAME_SELECTED{"MINIFRAME_SELECTED"};
    /// The user has picked selectedLanguage().
    static constexpr EventType<> LANGUAGE_CHANGED{"LanguageChanged"};

    BrandsScreen();

    /// A two-sided switch whose left side is selected when `isSelected`. The caller sizes and places it.
    [[nodiscard]] static std::shared_ptr<MultilingualToggleSwitch>
    customCheckFactory(const QString& leftTitle, const QString& rightTitle, const QString& topTitle, bool isSelected);

    void setFeaturedCars(Cars cars);
    /// Clears the choice of brand, and leaves the models that are shown.
    void setBrands(Brands brands);
    /// -1 for none, and while the lists are released.
    [[nodiscard]] int selectedBrandIndex() const;
    void setSelectedBrandIndex(int index);

    void setLanguages(std::vector<Language> languages);
    /// The language that the picker names. Setting it sends no event.
    [[nodiscard]] const std::optional<Language>& selectedLanguage() const;
    void setSelectedLanguage(std::optional<Language> language);
    void closeLanguagePickerList();

    void setUserSignedIn(bool signedIn) { assign(m_userSignedIn, signedIn, Invalid::STATE); }

    /// The choice between BASIC, on the left, and HIGH. Null on a weak device.
    [[nodiscard]] const std::shared_ptr<MultilingualToggleSwitch>& miniFrameCheck() const { return m_miniFrameCheck; }

    /// Hands an ad control, and this screen's navigator, to the ad coordinator.
    void setAdsButton(const std::shared_ptr<AdControl>& adsButton);

    /// Also makes `language` that of the whole application.
    void updateWithLanguage(const Language& language) override;

    /// Releases the lists of brands and models with their pictures, until the screen is shown again.
    void memoryClining();
    void ShowDone() override;

protected:
    [[nodiscard]] std::shared_ptr<Texture> handleTexture() const override;
    [[nodiscard]] std::shared_ptr<Texture> menuBackgroundTexture() const override;
    [[nodiscard]] int menuHeight() const override;

    void initialize() override;
    void draw() override;
    void layoutMenuViews() override;

private:
    using BrandList = List<std::shared_ptr<Brand>>;
    using CarList = List<std::shared_ptr<Car>>;

    void addFeaturedList();
    void addMenuLists();
    void addControls();
    std::shared_ptr<Button> addCircleButton(const QString& textureName, EventType<> event);
    void addMiniFrameCheck();

    void layoutFeaturedList();
    void layoutButtons();
    void showTexts();

    void brandsListChangeHandler();
    void reportChosenCar(CarList& list);
    void moveArrowImageToSelectedIndex(int index, bool animated);

    static inline PerRun<bool> FIRST_SHOW_DONE{true};

    Cars m_featuredCars;
    Brands m_brands;
    std::shared_ptr<Brand> m_lastSelectedBrand;
    /// The language of the texts.
    std::optional<Language> m_language;
    bool m_userSignedIn = false;

    std::shared_ptr<Image> m_background;
    std::shared_ptr<CarList> m_featuredList;
    std::shared_ptr<BrandList> m_brandsList;
    std::shared_ptr<CarList> m_carsList;
    std::shared_ptr<Button> m_garageButton;
    std::shared_ptr<Button> m_instructionButton;
    std::shared_ptr<Button> m_logoutButton;
    std::shared_ptr<MultilingualToggleSwitch> m_miniFrameCheck;
    std::shared_ptr<LanguagePicker> m_languagePicker;
};

} // namespace gearwick
