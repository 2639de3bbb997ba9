/*
 * Holds the user agreement as constant HTML in English, Russian and German, in that order. Each
 * text is a fragment of headings and paragraphs without a page frame, so whoever shows it has to
 * supply one. The header's `extern` declaration must be seen here, because a `const` object at
 * namespace scope would otherwise be private to this source and the other users would not link.
 */
#include "standin/service/Agreement.h"

namespace standin {

// The texts are matched to languages by position alone, so swapping two of them compiles and shows
// the wrong language. All three have the same five numbered sections; a change to one belongs in
// the others too. In these raw strings quotes and backslashes need no escaping, and line breaks
// become part of the text, where HTML treats them as spaces. A closing parenthesis directly
// followed by a double quote would end the literal early.
const Text AGREEMENT = {
    R"(<h2>User agreement</h2>
<p>This is a sample text from Gearwick's local stand-in service. It binds nobody.</p>
<h3>1. The app</h3>
<p>Gearwick lets you restyle cars on screen. The pictures are illustrations: they do not promise that a part exists,
fits a real car or is allowed on the road.</p>
<h3>2. Your account</h3>
<p>An account keeps your garage and your backgrounds. Keep your password to yourself. We store your e-mail address and
user name, and your password only in a form that cannot be read back.</p>
<h3>3. Your pictures</h3>
<p>Upload only photos that you have the right to use. They stay yours, and you can delete them at any time. Saved
tunings and their pictures can be seen by others.</p>
<h3>4. Sharing</h3>
<p>The app posts to a social network only when you ask it to, and never sees your password there.</p>
<h3>5. Newsletter</h3>
<p>We write to you only if you ticked the box, or to send you a new password.</p>)",

    R"(<h2>Пользовательское соглашение</h2>
<p>Это образец текста из локального сервиса Gearwick. Он никого ни к чему не обязывает.</p>
<h3>1. Приложение</h3>
<p>Gearwick позволяет менять облик машин на экране. Изображения служат иллюстрацией: они не означают, что деталь
существует, подходит к настоящей машине или разрешена на дороге.</p>
<h3>2. Ваш аккаунт</h3>
<p>В аккаунте хранятся ваш гараж и ваши фоны. Никому не сообщайте пароль. Мы храним адрес почты и логин, а пароль —
только в виде, из которого его нельзя восстановить.</p>
<h3>3. Ваши снимки</h3>
<p>Загружайте только те фотографии, на которые у вас есть права. Они остаются вашими, и вы можете удалить их в любой
момент. Сохранённые тюнинги и их снимки видны другим.</p>
<h3>4. Публикации</h3>
<p>Приложение пишет в социальные сети только по вашей просьбе и никогда не видит ваш пароль от них.</p>
<h3>5. Новости</h3>
<p>Мы пишем вам, только если вы на это согласились или запросили новый пароль.</p>)",

    R"(<h2>Nutzungsbedingungen</h2>
<p>Dies ist ein Mustertext des lokalen Ersatzdienstes von Gearwick. Er verpflichtet niemanden.</p>
<h3>1. Die App</h3>
<p>Mit Gearwick gestaltest du Autos am Bildschirm um. Die Bilder dienen der Anschauung: Sie versprechen nicht, dass es
ein Teil gibt, dass es an ein echtes Auto passt oder im Straßenverkehr erlaubt ist.</p>
<h3>2. Dein Konto</h3>
<p>Im Konto liegen deine Garage und deine Hintergründe. Behalte dein Passwort für dich. Wir speichern E-Mail-Adresse
und Nutzernamen, das Passwort nur in einer Form, aus der es sich nicht zurückgewinnen lässt.</p>
<h3>3. Deine Bilder</h3>
<p>Lade nur Fotos hoch, die du verwenden darfst. Sie bleiben deine, und du kannst sie jederzeit löschen. Gespeicherte
Tunings und ihre Bilder sind für andere sichtbar.</p>
<h3>4. Teilen</h3>
<p>Die App veröffentlicht nur auf deinen Wunsch etwas in einem sozialen Netzwerk und sieht dein Passwort dort nie.</p>
<h3>5. Newsletter</h3>
<p>Wir schreiben dir nur, wenn du zugestimmt oder ein neues Passwort angefordert hast.</p>)",
};

} // namespace standin
