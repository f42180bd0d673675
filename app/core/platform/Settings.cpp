/*
 * Reads the key=value settings once and answers lookups from them. Loaded serves an override
 * installed by ScopedSettings when there is one, otherwise the file read on first use and kept for
 * the rest of the run. Find, Require and LinhasSobre all go through Loaded, so an override takes
 * effect even after the file has been read.
 */
#include "Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <stdexcept>

#include "AppFolder.h"
#include "Texto.h"

namespace jov {
namespace {

// The first candidate that opens wins, even if it lacks a key the second has. When neither opens,
// every key is missing and Require throws.
Settings::Values ReadFile() {
    // The application folder first, so that an installation may carry its own file; then the
    // program's folder.
    const QStringList candidates = {
        AppFolder::Resolve(Settings::kFileName),
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + Settings::kFileName};
    for (const QString& path : candidates) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        return Settings::Parse(FromCp1252(std::string_view(bytes.constData(), bytes.size())));
    }
    return {};
}

}  // namespace

Settings::Values Settings::Parse(const QString& text) {
    Values values;
    // Splitting on LF alone leaves a CR at the end of each CR LF line; trimmed() removes it with
    // the other blanks.
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) ||
            line.startsWith(QLatin1Char(';')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // eq <= 0 skips lines without '=' (-1) and lines with an empty key ('=x' gives 0). A
        // repeated key keeps its last value, and 'a = b = c' gives key 'a' with value 'b = c'.
        if (eq <= 0) continue;
        values[line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    return values;
}

const Settings::Values& Settings::Loaded() {
    if (Override()) return *Override();
    // The static is filled on the first call made without an override; later changes to the file
    // are not seen.
    static const Values fromFile = ReadFile();
    return fromFile;
}

std::optional<Settings::Values>& Settings::Override() {
    static std::optional<Values> values;
    return values;
}

std::optional<QString> Settings::Find(const QString& key) {
    const Values& values = Loaded();
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

QString Settings::Require(const QString& key) {
    if (auto value = Find(key)) return *value;
    throw std::runtime_error("setting missing from " + kFileName.toStdString() + ": " +
                             key.toStdString());
}

QStringList Settings::LinhasSobre() {
    QStringList lines;
    // A missing line gives an empty string, so the list always holds six entries.
    for (int i = 1; i <= 6; ++i)
        lines << Find(kSobrePrefixo + QString::number(i)).value_or(QString());
    return lines;
}

// The current override is saved before it is replaced, so nested scopes unwind in reverse order
// back to the file's values.
ScopedSettings::ScopedSettings(Settings::Values values) : previous_(Settings::Override()) {
    Settings::Override() = std::move(values);
}

ScopedSettings::~ScopedSettings() {
    Settings::Override() = std::move(previous_);
}

}  // namespace jov
