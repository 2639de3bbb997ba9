/*
 * Turns a part's stored name into its caption, looking for "{custom}" before "{factory}".
 */
#include "view/components/tuning/cells/PartCaption.h"

#include "model/languages/Language.h"
#include "model/parts/Part.h"

namespace gearwick {

QString captionOf(const Part& part) {
    for (const QString key : {"custom", "factory"}) {
        const QString placeholder = '{' + key + '}';
        if (const qsizetype at = part.name.indexOf(placeholder); at >= 0) {
            const QString word = Language::current().translate("componentNames", key).toUpper();
            // Works on a copy and replaces one placeholder: "{factory} x" becomes the translated
            // word in upper case, followed by " x" unchanged.
            return QString(part.name).replace(at, placeholder.size(), word);
        }
    }
    return part.name.toUpper();
}

} // namespace gearwick
