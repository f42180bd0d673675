#pragma once
// The built-in secrets and constants of the program: read once from the settings file shipped
// beside the program (JOV_2012.cfg, key=value lines, Windows-1252), never compiled into the
// code. Values are never logged or shown; an error names the key only.

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace jov {

class Settings {
  public:
    using Values = std::map<QString, QString>;

    static inline const QString kFileName = QStringLiteral("JOV_2012.cfg");

    // Keys of the settings file.
    static inline const QString kSenhaArquivo = QStringLiteral("senha_arquivo");
    static inline const QString kSenhaBackup = QStringLiteral("senha_backup");
    static inline const QString kChaveSenha = QStringLiteral("chave_senha");
    static inline const QString kTituloDeclaracao = QStringLiteral("titulo_declaracao");
    static inline const QString kSobrePrefixo = QStringLiteral("sobre_linha");  // 1..6
    static inline const QString kCepGenericoCapital = QStringLiteral("cep_generico_capital");

    // The value of a key; std::nullopt when the file lacks it.
    static std::optional<QString> Find(const QString& key);
    // The value of a key; throws std::runtime_error naming the key when it is missing.
    static QString Require(const QString& key);

    // The archive password of the delivery archives.
    static QString SenhaArquivo() { return Require(kSenhaArquivo); }
    // The password of the backup archives (jov.zip, resp.zip and one per registration): the
    // backup's own, apart from the delivery archives'.
    static QString SenhaBackup() { return Require(kSenhaBackup); }
    // The fixed 7-character key of the password scrambler.
    static QString ChaveSenha() { return Require(kChaveSenha); }
    // The declaration's full title, used in captions.
    static QString TituloDeclaracao() { return Require(kTituloDeclaracao); }
    // The six lines of the about window (government, tax authority, directorate, department).
    static QStringList LinhasSobre();
    // The generic CEP of the home state's capital, never accepted as a person's CEP.
    static QString CepGenericoCapital() { return Require(kCepGenericoCapital); }

    // Parses the key=value text of a settings file (lines starting with '#' or ';' and lines
    // without '=' are skipped; keys and values lose surrounding blanks).
    static Values Parse(const QString& text);

  private:
    friend class ScopedSettings;
    static const Values& Loaded();
    static std::optional<Values>& Override();
};

// Replaces every setting for its lifetime (tests use their own values).
class ScopedSettings {
  public:
    explicit ScopedSettings(Settings::Values values);
    ~ScopedSettings();
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

  private:
    std::optional<Settings::Values> previous_;
};

}  // namespace jov
