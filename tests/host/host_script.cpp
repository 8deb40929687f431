/*
 * Runs a line-based script against an AddinHost and writes a transcript. Each line is split into
 * words, and the first word names one of four statements. set writes a property, call invokes a
 * method with parsed parameters, result compares the code of the most recent call, and expect
 * reads a property and compares it. Each statement is echoed with its line number and outcome, and
 * a failed one is marked and counted; RunHostScript returns that count.
 */
#include "host_script.h"

#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "addin_host.h"
#include "utf8_text.h"

namespace {

std::u16string Wide(const std::string& text)
{
    std::u16string wide;
    Utf8ToUtf16(text, wide);
    return wide;
}

bool IsNumber(const std::string& token, bool& real)
{
    // An empty token is text, not a number.
    if (token.empty()) return false;
    char* end = nullptr;
    std::strtod(token.c_str(), &end);
    real = token.find('.') != std::string::npos;
    // A token is a number only when strtod consumes all of it, and a '.' anywhere decides between
    // real and integer: "42" becomes Int(42) and "4.5" becomes Real(4.5).
    return end == token.c_str() + token.size();
}

HostValue ParseValue(const std::string& token)
{
    // A quoted word is always text, even "7", and skips the number check.
    if (token.size() >= 2 && token.front() == '"' && token.back() == '"')
        return HostValue::Text(Wide(token.substr(1, token.size() - 2)));
    std::string text = token;
    if (!token.empty() && token[0] == '$') {
        // $NAME takes the value of that environment variable, and an unset one gives empty text;
        // the value is then typed like a literal.
        const char* value = std::getenv(token.c_str() + 1);
        text = value ? value : "";
    }
    bool real = false;
    if (!IsNumber(text, real)) return HostValue::Text(Wide(text));
    if (real) return HostValue::Real(std::strtod(text.c_str(), nullptr));
    return HostValue::Int(static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10)));
}

// Words of a line; a quoted text is one word, quotes kept.
std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> words;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // A quoted word ends after its closing quote, and an unclosed quote runs to the end of the
        // line.
        std::size_t end = line[i] == '"' ? line.find('"', i + 1) : line.find_first_of(" \t\r", i);
        if (end != std::string::npos && line[i] == '"') ++end;
        if (end == std::string::npos) end = line.size();
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

std::string HexResult(HRESULT result)
{
    std::ostringstream text;
    // Going through ULONG prints a failure HRESULT as its unsigned 32-bit pattern instead of with
    // a minus sign.
    text << "0x" << std::hex << static_cast<unsigned long>(static_cast<ULONG>(result));
    return text.str();
}

}  // namespace

int RunHostScript(AddinHost& host, std::istream& script, std::ostream& out)
{
    int failures = 0;
    int32_t lastCode = -1;
    std::string line;
    // number counts every line read, blank and comment lines included.
    for (int number = 1; std::getline(script, line); ++number) {
        const std::vector<std::string> words = Split(line);
        // A line whose first word starts with '#' is a comment.
        if (words.empty() || words[0][0] == '#') continue;
        const std::string& verb = words[0];
        out << number << ": " << line << " ->";
        bool ok = true;
        if (verb == "set" && words.size() == 3) {
            const HRESULT result = host.SetProp(Wide(words[1]), ParseValue(words[2]));
            ok = result == S_OK;
            out << " " << HexResult(result);
        } else if (verb == "call" && words.size() >= 2) {
            std::vector<HostValue> params;
            for (std::size_t i = 2; i < words.size(); ++i) params.push_back(ParseValue(words[i]));
            HostValue returned;
            const HRESULT result = host.Call(Wide(words[1]), params, returned);
            ok = result == S_OK && returned.type == VT_I4;
            // lastCode is updated even when the call failed, taking whatever integer the returned
            // value holds.
            lastCode = returned.integer;
            out << " " << HexResult(result) << " code " << returned.Print();
        } else if (verb == "result" && words.size() == 2) {
            // Before any call lastCode is -1, so "result -1" passes.
            ok = std::to_string(lastCode) == words[1];
            out << " code " << lastCode;
        } else if (verb == "expect" && words.size() == 3) {
            HostValue value;
            const HRESULT result = host.GetProp(Wide(words[1]), value);
            const HostValue wanted = ParseValue(words[2]);
            // Values are compared by their printed form, so the read value must print exactly as
            // the parsed literal does.
            ok = result == S_OK && value.Print() == wanted.Print();
            out << " " << HexResult(result) << " read " << value.Print();
        } else {
            // An unknown verb or a wrong word count is a failure.
            ok = false;
            out << " not a statement";
        }
        out << (ok ? "" : "  FAILED") << "\n";
        if (!ok) ++failures;
    }
    return failures;
}
