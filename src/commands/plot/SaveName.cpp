/*
 * Settles the name of a file to save, in a loop around the save dialog. Each round takes the path
 * and type chosen, brings the ending into line with the type, and checks whether the file exists;
 * a refused replacement starts the next round. An empty result means the user cancelled. Nothing
 * is written or created here.
 */
#include "commands/plot/SaveName.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "text/LineText.h"
#include "text/NewLine.h"

namespace orivane {
namespace {

std::string FileNameOf(const std::string& path) {
    // Just '/' separates folders here; a path without one is taken whole as the name.
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The type whose ending the name has, the longest ending winning ("@2x.png" before ".png").
std::optional<std::size_t> TypeOfEnding(const std::string& path, std::span<const SaveType> types) {
    const std::string name = AsciiLower(FileNameOf(path));
    std::optional<std::size_t> found;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::string ending = AsciiLower(types[i].ending);
        if (name.size() > ending.size() && name.ends_with(ending) && ending.size() > longest) {
            found = i;
            longest = ending.size();
        }
    }
    return found;
}

// Builds pairs such as "description|*.png", joined by '|' in the order of types, which lets the
// dialog's type number serve as an index into types.
std::string Filter(std::span<const SaveType> types) {
    std::string filter;
    for (const SaveType& t : types) {
        if (!filter.empty()) filter += '|';
        filter += std::string(t.description) + "|*" + t.ending;
    }
    return filter;
}

}  // namespace

std::string WithEnding(const std::string& path, std::span<const SaveType> types, std::size_t type) {
    std::string base = path;
    if (const auto typed = TypeOfEnding(path, types)) {
        base.resize(base.size() - std::string(types[*typed].ending).size());
    }
    return base + types[type].ending;
}

std::string ChooseSaveName(Session& s, const std::string& title, std::span<const SaveType> types,
                           const std::string& proposed) {
    std::string dir = s.DataFace().OutputDirBox.Text();
    std::string name = proposed;
    for (;;) {
        const SaveFileChoice choice = s.SaveFile({title, Filter(types), dir, name});
        if (choice.path.empty()) {
            s.Cancelled(QuestionId::SaveFileName);
            return {};
        }
        // Brings the type number into 0 to size - 1. The list must not be empty, since size - 1
        // would then wrap round to a huge index.
        const std::size_t type = std::min<std::size_t>(
            static_cast<std::size_t>(std::max(0, choice.type)), types.size() - 1);
        std::string path = choice.path;
        const std::optional<std::size_t> typed = TypeOfEnding(path, types);
        if (!typed) {
            path = WithEnding(path, types, type);
        } else if (*typed != type) {
            const std::string suggested = WithEnding(path, types, type);
            const MsgResult answer =
                s.Message(QuestionId::SaveFileEnding,
                          FileNameOf(path) + " ends in " + types[*typed].ending +
                              ", but the type chosen is " + types[type].description + "." +
                              NewLine + "Save it as " + FileNameOf(suggested) + "?" + NewLine +
                              "(No saves it as typed, as " + types[*typed].description + ")",
                          title, MsgButtons::YesNoCancel, MsgIcon::Question);
            if (answer == MsgResult::Cancel) {
                s.Cancelled(QuestionId::SaveFileEnding);
                return {};
            }
            // On No the path stays as typed, with the ending of the other type.
            if (answer == MsgResult::Yes) path = suggested;
        }
        std::error_code ec;
        // With the error code a failed check doesn't throw; it gives false, and the path is
        // returned without the question.
        if (!std::filesystem::exists(path, ec)) return path;
        const MsgResult replace = s.Message(
            QuestionId::ReplaceFile,
            FileNameOf(path) + " already exists." + NewLine + "Do you want to replace it?", title,
            MsgButtons::YesNo, MsgIcon::Exclamation);
        if (replace == MsgResult::Yes) return path;
        // The dialog comes back in the folder and with the name just refused, including any ending
        // added above.
        const std::filesystem::path chosen(path);
        dir = chosen.parent_path().string();
        name = chosen.filename().string();
    }
}

}  // namespace orivane
