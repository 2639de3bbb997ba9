/*
 * Holds the app's texts in English, Russian and German in one constant table and hands them out as
 * JSON, one language at a time. `languageIndex` turns a language code into a place in `LANGUAGES`,
 * and `translations` takes that place and walks the table to build an object of groups, each of
 * them an object of keys and texts. The two are tied only by the order of `LANGUAGES`: the columns
 * of the table follow it, so adding or moving a language means changing the list and the rows
 * together. The table never changes, so calls do not affect each other.
 */
#include "standin/service/Translations.h"

#include <vector>

namespace standin {

namespace {

// One row of the table. A key needs to be unique only within its group: `white` is "Pearl" among
// the `materials` but "White" in `mob_colors`, and `email` stands in both `mob_signup` and
// `signUp`. A key repeated within one group would compile, and the later row would win, since
// `QJsonObject::insert` replaces the value.
struct Entry {
    // Goes out unchanged as the name in the JSON, even with spaces or punctuation, as in "more
    // cars?". A new spelling here changes the answer, and no compiler check ties it to whoever
    // reads it. It points to a string literal, as the texts do, so nothing has to free it.
    const char* key;
    // The compiler rejects a fourth text but accepts only two: the place left over becomes a null
    // pointer, which `translations` turns into an empty string. So fill in all three, in the order
    // English, Russian, German. For `loading`, place 2 is "Lädt…".
    Text text;
};

// Texts that go out together as one nested object. The vector lets groups differ in length, from
// one row in `mob_home` to 28 in `componentTypes`, but it also means that the table is filled at
// run time, before `main`. A static initialiser in another source file must not call
// `translations`, as the table may not exist yet.
struct Group {
    // Must be unique in the table. A second group of the same name would not be merged with the
    // first: its object would replace the earlier one whole, and keys found only there would be
    // lost.
    const char* name;
    // The order of the rows has no effect on the answer, since `QJsonObject` keeps its names
    // sorted, and no search here relies on it.
    std::vector<Entry> entries;
};

// The app's buttons and tabs are small, and its toasts only 100 points wide: keep the texts short.
const Group GROUPS[] = {
    {"componentNames",
     {
         {"custom", {"Custom", "Тюнинг", "Tuning"}},
         {"factory", {"Factory", "Заводской", "Serie"}},
     }},
    {"componentTypes",
     {
         {"aerography", {"Vinyls", "Винилы", "Folien"}},
         {"air_intake_motor", {"Hood intake", "Воздухозаборник капота", "Haubeneinlass"}},
         {"air_intake_top", {"Roof scoop", "Воздухозаборник крыши", "Dachhutze"}},
         {"air_intake_wings", {"Fender vents", "Жабры", "Seitenkiemen"}},
         {"black", {"Trim", "Отделка", "Anbauteile"}},
         {"body", {"Body", "Кузов", "Karosserie"}},
         {"disks", {"Wheels", "Диски", "Felgen"}},
         {"exhaus", {"Exhaust", "Выхлоп", "Auspuff"}},
         {"fox_eyes", {"Eyelids", "Реснички", "Lichtblenden"}},
         {"front_bumper", {"Front bumper", "Передний бампер", "Frontschürze"}},
         {"front_lights", {"Headlights", "Фары", "Scheinwerfer"}},
         {"masks", {"Masks", "Маски", "Masken"}},
         {"mirors", {"Mirrors", "Зеркала", "Spiegel"}},
         {"motor_cover", {"Hood", "Капот", "Motorhaube"}},
         {"neon", {"Neon", "Неон", "Neon"}},
         {"packs", {"Body kits", "Обвесы", "Bodykits"}},
         {"pipe", {"Tailpipe", "Глушитель", "Endrohr"}},
         {"podium", {"Podium", "Подиум", "Podest"}},
         {"protectors", {"Guards", "Накладки", "Schutzleisten"}},
         {"radiator", {"Grille", "Решётка", "Kühlergrill"}},
         {"rear_bumper", {"Rear bumper", "Задний бампер", "Heckschürze"}},
         {"rear_lights", {"Taillights", "Фонари", "Rückleuchten"}},
         {"shadow", {"Shadow", "Тень", "Schatten"}},
         {"sides", {"Side skirts", "Пороги", "Schweller"}},
         {"spoiler_back", {"Spoiler", "Спойлер", "Spoiler"}},
         {"spoiler_top", {"Roof spoiler", "Козырёк", "Dachspoiler"}},
         {"windows", {"Windows", "Стёкла", "Scheiben"}},
         {"wings", {"Fenders", "Крылья", "Kotflügel"}},
     }},
    {"errorCodes",
     {
         {"badPicture",
          {"This file is not a picture.", "Этот файл не является изображением.", "Diese Datei ist kein Bild."}},
         {"badRequest",
          {"The request was not understood.", "Не удалось обработать запрос.", "Die Anfrage ist ungültig."}},
         {"emailInvalid",
          {"Enter a valid e-mail address.", "Введите правильный адрес.", "Gib eine gültige Adresse ein."}},
         {"emailTaken",
          {"This address is already registered.", "Этот адрес уже занят.", "Diese Adresse ist schon registriert."}},
         {"emailUnknown",
          {"No account has this address.", "Аккаунт с таким адресом не найден.",
           "Zu dieser Adresse gibt es kein Konto."}},
         {"notFound", {"This no longer exists.", "Этого больше не существует.", "Das gibt es nicht mehr."}},
         {"notSignedIn", {"Please log in again.", "Пожалуйста, войдите снова.", "Bitte melde dich erneut an."}},
         {"notYours",
          {"This belongs to another user.", "Это принадлежит другому пользователю.",
           "Das gehört einem anderen Nutzer."}},
         {"passwordTooShort",
          {"Use at least 6 characters.", "Нужно не меньше 6 символов.", "Verwende mindestens 6 Zeichen."}},
         {"tokenRefused",
          {"The sign-in has expired. Please try again.", "Срок входа истёк. Попробуйте снова.",
           "Die Anmeldung ist abgelaufen. Versuch es noch einmal."}},
         {"usernameInvalid",
          {"Use 3 to 32 letters or digits.", "Нужно от 3 до 32 букв или цифр.",
           "Verwende 3 bis 32 Buchstaben oder Ziffern."}},
         {"usernameTaken", {"This name is taken.", "Это имя уже занято.", "Dieser Name ist vergeben."}},
         {"wrongKey",
          {"The app's access key was refused.", "Ключ доступа приложения отклонён.",
           "Der Zugangsschlüssel der App wurde abgelehnt."}},
     }},
    {"materials",
     {
         {"glossy", {"Gloss", "Глянец", "Glanz"}},
         {"mate", {"Matte", "Матовый", "Matt"}},
         {"metal", {"Chrome", "Хром", "Chrom"}},
         {"redblack", {"Two-tone", "Дуо", "Bicolor"}},
         {"white", {"Pearl", "Жемчуг", "Perlmutt"}},
     }},
    {"mob_alertsAndOverlays",
     {
         {"carPartsNotCached",
          {"The car's parts could not be stored. Free some space on your device.",
           "Не удалось сохранить детали. Освободите место на устройстве.",
           "Die Teile konnten nicht gespeichert werden. Gib Speicherplatz frei."}},
         {"deleteTuning", {"Delete this tuning?", "Удалить этот тюнинг?", "Dieses Tuning löschen?"}},
         {"loading", {"Loading…", "Загрузка…", "Lädt…"}},
         {"loadingParts", {"Loading car parts…", "Загрузка деталей…", "Teile werden geladen…"}},
         {"no browser could open the page",
          {"No browser could open the page.", "Не удалось открыть страницу в браузере.",
           "Kein Browser konnte die Seite öffnen."}},
         {"noEnoughDiskSpace",
          {"There is not enough free space.", "Недостаточно свободного места.", "Der Speicherplatz reicht nicht aus."}},
         {"noInternetConnection",
          {"No internet connection.", "Нет подключения к интернету.", "Keine Internetverbindung."}},
         {"no_access_photo",
          {"Allow access to your photos to save pictures.", "Разрешите доступ к фото, чтобы сохранять снимки.",
           "Erlaube den Zugriff auf deine Fotos, um Bilder zu speichern."}},
         {"requestFailed",
          {"The request failed. Code: ", "Запрос не выполнен. Код: ", "Die Anfrage ist fehlgeschlagen. Code: "}},
         {"saveTuning", {"Save", "Сохранить", "Speichern"}},
         {"saved", {"Saved", "Сохранено", "Gesichert"}},
         {"savedToCameraRoll", {"Saved to your photos", "Сохранено в «Фото»", "In Fotos gesichert"}},
         {"savedToGallery", {"Saved to the gallery", "Сохранено в галерее", "In Galerie gesichert"}},
         {"tryAgainLater",
          {"No connection. Please try again later.", "Нет связи. Попробуйте позже.",
           "Keine Verbindung. Versuch es später noch einmal."}},
         {"tuningName", {"Name", "Название", "Name"}},
         {"typeName", {"Name it", "Введите название", "Namen eingeben"}},
         {"uploading", {"Uploading…", "Отправка…", "Wird gesendet…"}},
     }},
    {"mob_colors",
     {
         {"black", {"Black", "Чёрный", "Schwarz"}},
         {"blue", {"Blue", "Синий", "Blau"}},
         {"brown", {"Brown", "Бурый", "Braun"}},
         {"color", {"Color", "Цвет", "Farbe"}},
         {"customColor", {"Custom color", "Свой цвет", "Eigene Farbe"}},
         {"gold", {"Gold", "Золотой", "Gold"}},
         {"gray", {"Gray", "Серый", "Grau"}},
         {"green", {"Green", "Зелёный", "Grün"}},
         {"noPartSelected", {"No part selected", "Деталь не выбрана", "Kein Teil gewählt"}},
         {"orange", {"Orange", "Оранжевый", "Orange"}},
         {"purple", {"Purple", "Лиловый", "Violett"}},
         {"red", {"Red", "Красный", "Rot"}},
         {"silver", {"Silver", "Серебро", "Silber"}},
         {"white", {"White", "Белый", "Weiß"}},
         {"yellow", {"Yellow", "Жёлтый", "Gelb"}},
     }},
    {"mob_downloads",
     {
         {"customDownload", {"Downloads", "Загрузки", "Downloads"}},
         {"delete", {"Delete", "Удалить", "Löschen"}},
         {"deleting", {"Deleting…", "Удаление…", "Wird gelöscht…"}},
         {"download", {"Download", "Скачать", "Laden"}},
         {"downloading", {"Downloading car parts", "Детали скачиваются", "Teile werden geladen"}},
         {"initializing", {"One moment…", "Секунду…", "Einen Moment…"}},
         {"preparingForDownload", {"Preparing…", "Подготовка…", "Vorbereitung…"}},
         {"stopDownload", {"Stop download", "Остановить", "Abbrechen"}},
         {"total", {"Total", "Всего", "Gesamt"}},
     }},
    {"mob_features",
     {
         {"basic", {"Basic", "Эконом", "Basis"}},
         {"high", {"High", "Макс", "Hoch"}},
         {"lights_off", {"Off", "Выкл", "Aus"}},
         {"lights_on", {"Lights", "Свет", "Licht"}},
         {"shaving", {"Shaving", "Шейвинг", "Cleaning"}},
     }},
    {"mob_garage",
     {
         {"myGarage", {"My garage", "Мой гараж", "Meine Garage"}},
         {"yourGarageIsEmpty", {"Your garage is empty", "Ваш гараж пуст", "Deine Garage ist leer"}},
     }},
    {"mob_home",
     {
         {"chooseYourModel", {"Choose your model", "Выберите модель", "Wähle dein Modell"}},
     }},
    {"mob_morecars",
     {
         {"leave a comment", {"Leave a comment", "Оставить отзыв", "Kommentieren"}},
         {"more cars?", {"More cars?", "Ещё машины?", "Mehr Autos?"}},
         {"text",
          {"New cars and parts are on their way. Tell us which ones you miss most.",
           "Новые машины и детали уже в пути. Расскажите, каких вам не хватает.",
           "Neue Autos und Teile sind unterwegs. Sag uns, welche dir am meisten fehlen."}},
         {"thanks, not now", {"Not now", "Не сейчас", "Jetzt nicht"}},
     }},
    {"mob_saving",
     {
         {"all", {"All", "Все", "Alle"}},
         {"areYouSure", {"Are you sure?", "Вы уверены?", "Bist du sicher?"}},
         {"defaultBackground", {"Default background", "Стандартный фон", "Standardhintergrund"}},
         {"done", {"Done", "Готово", "Fertig"}},
         {"imageSizeValidation",
          {"The picture must be at least", "Размер снимка должен быть не меньше", "Die Mindestgröße des Bildes ist"}},
         {"loggedOut", {"You have logged out.", "Вы вышли из аккаунта.", "Du hast dich abgemeldet."}},
         {"selectBackground", {"Choose a background", "Выберите фон", "Hintergrund wählen"}},
         {"uploadBackground", {"Upload photo", "Загрузить фото", "Foto hochladen"}},
         {"uploaded", {"Uploaded", "Загружено", "Gesendet"}},
         {"uploadingFailed", {"The upload failed.", "Не удалось отправить.", "Das Hochladen ist fehlgeschlagen."}},
     }},
    {"mob_settings",
     {
         {"autoscroll", {"Turn to the chosen part", "Автоповорот к детали", "Zum Teil drehen"}},
         {"settings", {"Settings", "Настройки", "Einstellungen"}},
     }},
    {"mob_signup",
     {
         {"checkEmail",
          {"A new password is on its way. Check your e-mail.", "Новый пароль отправлен. Проверьте почту.",
           "Ein neues Passwort ist unterwegs. Sieh in dein Postfach."}},
         {"close", {"Close", "Закрыть", "Schließen"}},
         {"createAccount", {"create an account", "создайте аккаунт", "Konto erstellen"}},
         {"email", {"E-mail", "Эл. почта", "E-Mail"}},
         {"forgotPassword", {"Forgot your password?", "Забыли пароль?", "Passwort vergessen?"}},
         {"login", {"Log in", "Войти", "Anmelden"}},
         {"no", {"No", "Нет", "Nein"}},
         {"or", {"or", "или", "oder"}},
         {"password", {"Password", "Пароль", "Passwort"}},
         {"readAndAgree", {"I accept the", "Я принимаю", "Ich akzeptiere die"}},
         {"resetPassword", {"Reset password", "Сброс пароля", "Neues Passwort"}},
         {"sendNewPassword", {"Send new password", "Отправить пароль", "Passwort senden"}},
         {"userAgreement", {"user agreement", "соглашение", "Bedingungen"}},
         {"username", {"User name", "Логин", "Nutzername"}},
         {"yes", {"Yes", "Да", "Ja"}},
     }},
    {"mob_social",
     {
         {"message", {"Message", "Сообщение", "Nachricht"}},
         {"share", {"Share", "Поделиться", "Teilen"}},
         {"shareOnFacebook", {"Share on Facebook", "Пост в Facebook", "Auf Facebook teilen"}},
     }},
    {"signUp",
     {
         {"email", {"E-mail", "Эл. почта", "E-Mail"}},
         {"newsletter", {"Send me the newsletter", "Получать новости", "Newsletter erhalten"}},
         {"password", {"Password", "Пароль", "Passwort"}},
         {"register", {"Register", "Регистрация", "Registrieren"}},
         {"username", {"User name", "Логин", "Nutzername"}},
     }},
};

} // namespace

// Compares only the first two characters, so the region does not matter: "de-AT" is cut to "de",
// fits "de-DE" and gives 2, and a bare "ru" gives 1. Case does matter, so "RU" falls through to 0,
// as do an empty code, a single letter and a language that the list lacks, such as "fr-FR". The
// result is always a valid place and can go to `translations` unchecked.
std::size_t languageIndex(const QString& code) {
    // The first match wins. If the list held both "en-US" and "en-GB", the second could never be
    // returned, because only the two letters count.
    for (std::size_t i = 0; i < LANGUAGES.size(); ++i) {
        if (code.left(2) == QString(LANGUAGES[i].code).left(2))
            return i;
    }
    // English is the fallback only because it stands first in `LANGUAGES`. Another language moved
    // to the front would become the answer to unknown codes.
    return 0;
}

// Builds a new object at each call. `language` must be below `LANGUAGES.size()`, so 0 to 2: the
// array is indexed without a check, and 3 would read past the end of a `Text`. With 2, the group
// `materials` gets "Glanz" for `glossy` and "Matt" for `mate`.
QJsonObject translations(std::size_t language) {
    QJsonObject groups;
    for (const Group& group : GROUPS) {
        // Has to start empty for each group. Declared outside the loop, it would carry the keys of
        // earlier groups into the later ones.
        QJsonObject texts;
        // Qt reads these literals as UTF-8, which the Cyrillic letters and umlauts depend on, so
        // they must stay in that encoding. The text is passed on as it stands, with nothing
        // trimmed: `requestFailed` keeps the space after its colon.
        for (const Entry& entry : group.entries)
            texts.insert(entry.key, entry.text[language]);
        // Comes after the inner loop because `insert` stores a value, not a reference: rows added
        // to `texts` later would not show up in `groups`.
        groups.insert(group.name, texts);
    }
    return groups;
}

} // namespace standin
