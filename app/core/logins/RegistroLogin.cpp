#include "RegistroLogin.h"

#include <QStringList>

#include "RegrasLogin.h"
#include "core/gravacao/GravaRegistro.h"
#include "core/platform/AppFolder.h"
#include "core/platform/Texto.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/BuscaChave.h"
#include "core/tables/CaminhoMotor.h"

namespace jov::login {
namespace {

// Finds the first value that has a live record; the cursor is then on it.
bool Procura(velmor::Velmor& cursor, const std::string& campo,
             const std::vector<std::string>& valores) {
    if (cursor.RecordCount() == 0) return false;
    for (const auto& valor : valores)
        if (!valor.empty() && BasVelmor::SuperFind(cursor, {campo}, {valor})) return true;
    return false;
}

}  // namespace

RegistroLogin::RegistroLogin(const TabelaLogin& tabela) : tabela_(tabela) {}

RegistroLogin::~RegistroLogin() {
    Fecha();
}

QString RegistroLogin::Caminho() const {
    return AppFolder::Resolve(QStringLiteral("Tabelas_genericas\\") +
                              QString::fromLatin1(tabela_.nome) + QStringLiteral(".vlm"));
}

void RegistroLogin::Abre(velmor::Velmor& cursor) {
    if (!cursor.DBOpen) cursor.StartDb(CaminhoMotor(Caminho()));
}

bool RegistroLogin::Existe(const std::string& campo, const std::vector<std::string>& valores) {
    Abre(vlmCadLogin_);
    return Procura(vlmCadLogin_, campo, valores);
}

std::vector<std::string> RegistroLogin::Le(const std::string& campo, const std::string& valor,
                                           const std::vector<std::string>& nomes) {
    Abre(vlmSelecao_);
    std::vector<std::string> valores;
    if (!Procura(vlmSelecao_, campo, {valor})) return valores;
    for (const auto& nome : nomes) valores.push_back(velmor::ToText(vlmSelecao_.Field(nome)));
    return valores;
}

void RegistroLogin::Percorre(
    const std::string& campo, const std::vector<std::string>& nomes,
    const std::function<void(std::string_view, const std::vector<std::string>&)>& cada) {
    Abre(vlmSelecao_);
    const int32_t total = vlmSelecao_.RecordCount();
    if (total == 0) return;
    std::vector<std::string> valores(nomes.size());
    vlmSelecao_.MoveFirst();
    for (int32_t i = 0; i < total; ++i) {
        if (!vlmSelecao_.Deleted) {
            for (size_t n = 0; n < nomes.size(); ++n)
                valores[n] = velmor::ToText(vlmSelecao_.Field(nomes[n]));
            cada(vlmSelecao_.FieldView(campo), valores);
        }
        if (vlmSelecao_.EOF_) break;
        vlmSelecao_.MoveNext();
    }
}

void RegistroLogin::Grava(const Campos& campos) {
    Abre(vlmCadLogin_);
    // A login is appended with all its fields or not at all: one cut short would be a login
    // without its password, or a password under no registration.
    GravaRegistro(
        vlmCadLogin_, {Caminho(), tabela_.nome},
        [&] {
            BasSelfCheck::MarcaSort(tabela_.nome);
            vlmCadLogin_.AddNew();
            return true;
        },
        [&] {
            for (const auto& [campo, valor] : campos) vlmCadLogin_.Field(campo, valor);
        });
}

bool RegistroLogin::Exclui(const std::string& campo, const std::vector<std::string>& valores) {
    Abre(vlmExcLogin_);
    const bool achou = Procura(vlmExcLogin_, campo, valores);
    if (achou) {
        // Flagged first, then its password blanked: a crash between the two leaves a deleted
        // login, never a live one without its password. Each is one write, so no journal is
        // needed, and none is kept: it would hold a copy of the password.
        BasSelfCheck::MarcaCompact(tabela_.nome);
        vlmExcLogin_.Delete();
        vlmExcLogin_.Field("des_senha", std::string());
    }
    vlmExcLogin_.StopDb();
    return achou;
}

std::vector<EntradaLista> RegistroLogin::Lista() {
    if (vlmSelecao_.DBOpen) vlmSelecao_.StopDb();
    std::vector<EntradaLista> lista;
    QStringList vistas;
    Percorre(
        tabela_.campoChave, {tabela_.campoNome},
        [&](std::string_view chaveLida, const std::vector<std::string>& nomes) {
            const QString textoChave = FromCp1252(chaveLida).trimmed();
            const QString chave = tabela_.chaveNoveDigitos
                                      ? InscricaoNoveDigitos(textoChave).value_or(textoChave)
                                      : textoChave;
            if (vistas.contains(chave)) return;
            vistas.append(chave);
            lista.push_back({textoChave + QStringLiteral(" - ") + FromCp1252(nomes[0]).trimmed(),
                             SoDigitos(textoChave) ? NumeroInicial(textoChave) : 0});
        });
    return lista;
}

void RegistroLogin::Fecha() {
    for (velmor::Velmor* c : {&vlmSelecao_, &vlmCadLogin_, &vlmExcLogin_})
        if (c->DBOpen) c->StopDb();
}

}  // namespace jov::login
