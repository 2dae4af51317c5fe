/*
 * Parses a buffer into a pugixml tree, finds elements and their text by local name, and names a
 * document's root element from its leading bytes without parsing. The lookup functions chain: a
 * search that finds nothing yields an empty node, whose children and text are empty too, so
 * callers need to test only the final result. XmlRootName works on raw bytes and shares nothing
 * with the tree functions.
 */
#include "readers/XmlText.h"

#include "text/LineText.h"

namespace orivane {

XmlParse ParseXml(std::string_view bytes) {
    XmlParse parse;
    // load_buffer makes its own copy, so the tree does not depend on `bytes` once this call
    // returns.
    const pugi::xml_parse_result result = parse.document.load_buffer(
        bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    if (result) return parse;
    const auto offset = static_cast<std::size_t>(result.offset);
    // A file cut short fails at its end, or inside a tag that no ">" closes.
    const bool cutShort = offset >= bytes.size() ||
                          result.status == pugi::status_end_element_mismatch ||
                          bytes.find('>', offset) == std::string_view::npos;
    if (cutShort) {
        parse.error = std::string("the XML ends before its elements are closed (") +
                      result.description() + ")";
    } else {
        parse.error = "the XML is broken at byte " + std::to_string(offset) + " (" +
                      result.description() + ")";
    }
    // pugixml keeps whatever part of the tree it built before the error; dropping it leaves a
    // failed parse with no nodes to read by mistake.
    parse.document.reset();
    return parse;
}

std::string_view LocalName(const pugi::xml_node& node) {
    std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node ChildNamed(const pugi::xml_node& node, std::string_view name) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        // A processing instruction has a name as well, so the type is tested before the name.
        if (child.type() == pugi::node_element && LocalName(child) == name) return child;
    }
    return {};
}

std::string ElementText(const pugi::xml_node& node) {
    std::string text;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    }
    return text;
}

std::string ChildText(const pugi::xml_node& node, std::string_view name) {
    return TrimBlanks(ElementText(ChildNamed(node, name)));
}

namespace {

bool IsXmlBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The end of a declaration, comment or document type that begins at `i`; npos when the bytes at
// `i` begin none, or it does not end within them.
std::size_t PrologItemEnd(std::string_view head, std::size_t i) {
    const std::string_view rest = head.substr(i);
    // The comment opening is tested before the plain "<!" because it begins with it too: closed by
    // a bare ">", the comment "<!-- a > b -->" would end right after "a".
    std::string_view close;
    if (rest.substr(0, 2) == "<?")
        close = "?>";
    else if (rest.substr(0, 4) == "<!--")
        close = "-->";
    else if (rest.substr(0, 2) == "<!")
        close = ">";
    else
        return std::string_view::npos;
    std::size_t from = i;
    // A document type with an internal subset holds declarations of its own: it ends at the
    // first ">" after the subset's "]".
    if (close == ">") {
        const std::size_t bracket = rest.find_first_of("[>");
        if (bracket != std::string_view::npos && rest[bracket] == '[') {
            from = head.find(']', i + bracket);
            if (from == std::string_view::npos) return from;
        }
    }
    const std::size_t end = head.find(close, from);
    return end == std::string_view::npos ? end : end + close.size();
}

}  // namespace

std::string XmlRootName(std::string_view head) {
    std::size_t i = 0;
    if (head.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    for (;;) {
        while (i < head.size() && IsXmlBlank(head[i])) ++i;
        if (i >= head.size() || head[i] != '<') return "";
        const std::string_view rest = head.substr(i);
        // A "<" that opens no declaration, comment or document type starts the root element. In
        // "<?xml?> <x:a b" the loop skips to "<x:a", the name stops at the blank, and the prefix
        // is cut, which leaves "a".
        if (rest.substr(0, 2) != "<?" && rest.substr(0, 2) != "<!") break;
        i = PrologItemEnd(head, i);
        if (i == std::string_view::npos) return "";
    }
    std::size_t j = i + 1;
    while (j < head.size() && head[j] != '>' && head[j] != '/' && !IsXmlBlank(head[j])) ++j;
    std::string_view name = head.substr(i + 1, j - i - 1);
    const std::size_t colon = name.find(':');
    if (colon != std::string_view::npos) name = name.substr(colon + 1);
    return std::string(name);
}

}  // namespace orivane
