#include "typedinput.h"

#include "winrules/arguments.h"

namespace common {

namespace {

// The interpreter ends a command line at its first line break; a pasted text
// keeps all of its lines when each break is a blank, as the box shows it.
QString onOneLine(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out += u' ';
        } else if (text[i] == u'\n') {
            out += u' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

QString typedText(const QString& typed) {
    // Every double quote and operator gets a "^": the interpreter then never
    // enters its quoted state, takes each of them as text and removes the
    // "^" again, so the tool's argument splitting sees exactly what was typed.
    // Following the interpreter's quotes instead would not do: a typed \"
    // is a quote to the interpreter but text to the argument splitting, and
    // anything written to keep a "%" from expanding between quotes would be
    // read differently by the two.
    static const QString escaped = QStringLiteral("\"&|<>^()");
    const QString text = onOneLine(typed);
    // The interpreter replaces %NAME% by the variable's value before it reads
    // the line and leaves an undefined name as it stands. Every "%" that a
    // later "%" of the text could close gets a first character after it that
    // no variable's name begins with, and that the interpreter removes again
    // before the tool sees the text. The last "%" is left alone: no caller
    // puts a "%" behind typed text.
    const qsizetype lastPercent = text.lastIndexOf(u'%');
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (escaped.contains(c)) out += u'^';
        out += c;
        // "%%" is no reference at all; a quote or an operator that follows
        // brings its own "^".
        if (c == u'%' && i != lastPercent && text[i + 1] != u'%' && !escaped.contains(text[i + 1]))
            out += u'^';
    }
    // A quote left open would take what the caller puts behind the text (a
    // blank before "&&", say) into the last argument: it is closed, the
    // backslashes in front of the closing quote doubled so that they stay
    // text.
    if (winrules::endsBetweenQuotes(text.toStdString())) {
        qsizetype backslashes = 0;
        while (backslashes < text.size() && text[text.size() - 1 - backslashes] == u'\\')
            ++backslashes;
        out += QString(backslashes, u'\\') + QStringLiteral("^\"");
    }
    return out;
}

std::optional<QString> quotedPath(const QString& path) {
    for (const QChar c : path)
        if (c == u'"' || c == u'%' || c == u'\r' || c == u'\n') return std::nullopt;
    qsizetype trailing = 0;
    while (trailing < path.size() && path[path.size() - 1 - trailing] == u'\\') ++trailing;
    return u'"' + path + QString(trailing, u'\\') + u'"';
}

}  // namespace common
