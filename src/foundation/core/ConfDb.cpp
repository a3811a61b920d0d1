/*
 * Reads the suite's INI file once into a TConfDb and builds Firebird connection parameters from it
 * on request. Bad numbers do not stop the reading: the constructor stores a message per key, and
 * the method that needs the value raises it as EConfDb. Database paths come from joining a
 * configured folder with the file name TDatabaseBuilder gives. The free functions at the end find
 * the program and per-user folders; CaminhoArquivoIni and RetornaCaminho load the INI file again
 * on each call, so they see later edits, while an existing TConfDb does not.
 */
#include "foundation/core/ConfDb.h"

#include "foundation/core/ErrosBanco.h"
#include "foundation/db/DatabaseBuilder.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace {

// Indexed by the value of TFirebirdCharSets, so the order must match the enum's. The static_assert
// below checks the count but cannot notice two names that are swapped.
const char *const kCharSetNames[] = {
    "ASCII",      "BIG_5",       "CP943C",    "CYRL",      "DOS437",    "DOS737",    "DOS775",    "DOS850",
    "DOS852",     "DOS857",      "DOS858",    "DOS860",    "DOS861",    "DOS862",    "DOS863",    "DOS864",
    "DOS865",     "DOS866",      "DOS869",    "EUCJ_0208", "GB18030",   "GBK",       "GB_2312",   "ISO8859_1",
    "ISO8859_2",  "ISO8859_3",   "ISO8859_4", "ISO8859_5", "ISO8859_6", "ISO8859_7", "ISO8859_8", "ISO8859_9",
    "ISO8859_13", "KOI8R",       "KOI8U",     "KSC_5601",  "NEXT",      "NONE",      "OCTETS",    "SJIS_0208",
    "TIS620",     "UNICODE_FSS", "UTF8",      "WIN1250",   "WIN1251",   "WIN1252",   "WIN1253",   "WIN1254",
    "WIN1255",    "WIN1256",     "WIN1257",   "WIN1258"};
constexpr int kCharSetCount = int(sizeof(kCharSetNames) / sizeof(kCharSetNames[0]));
static_assert(kCharSetCount == int(TFirebirdCharSets::WIN1258) + 1, "one name per character set");

const QString kSecQUVA = QStringLiteral("QUVA");
const QString kSecTasmor = QStringLiteral("INTEGRACAO_Tasmor_7");
const QString kUsuarioPadrao = QStringLiteral("SYSDBA");

// A whole number of the INI file: a missing or empty key gives the default; anything else that is not a
// number (a year or a port with letters) leaves the default and the message that the connection then
// raises, never a number read out of part of the text.
int LerInteiro(const TIniFile &ini, const QString &secao, const QString &chave, int padrao, int minimo,
               int maximo, QString &erro) {
    const QString texto = ini.ReadString(secao, chave, QString()).trimmed();
    if (texto.isEmpty())
        return padrao;
    bool ok = false;
    const int v = texto.toInt(&ok, 10);
    // A number outside the range is refused like text: a port of 70000 gives the default 3050 and
    // fills erro.
    if (ok && v >= minimo && v <= maximo)
        return v;
    // An earlier message in erro is kept, so the first problem is the one told.
    if (erro.isEmpty())
        erro = QStringLiteral("O valor \"%1\" da chave %2 da seção %3 do arquivo %4 não é válido: informe um número "
                              "de %5 a %6.")
                   .arg(texto, chave, secao, ini.FileName())
                   .arg(minimo)
                   .arg(maximo);
    return padrao;
}

// A yes/no key as the suite writes them: S/N, Sim/Não, True/False or a number (0 is no).
bool LerSimNao(const TIniFile &ini, const QString &secao, const QString &chave, bool padrao) {
    // Upper-casing lets one spelling cover all cases, "Não" becoming "NÃO". Text that is neither a
    // listed word nor a whole number gives the default, while a number such as 2 counts as yes.
    const QString t = ini.ReadString(secao, chave, QString()).trimmed().toUpper();
    if (t.isEmpty())
        return padrao;
    if (t == QLatin1String("S") || t == QLatin1String("SIM") || t == QLatin1String("TRUE") ||
        t == QLatin1String("T") || t == QLatin1String("Y") || t == QLatin1String("YES"))
        return true;
    if (t == QLatin1String("N") || t == QString::fromUtf8("NÃO") || t == QLatin1String("NAO") ||
        t == QLatin1String("FALSE") || t == QLatin1String("F") || t == QLatin1String("NO"))
        return false;
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    return ok ? v != 0 : padrao;
}

// Guards the program folder, which DefinirPastaPrograma writes and PastaPrograma reads.
QMutex g_pastasMutex;
QString g_pastaPrograma;
QString g_pastaUsuario;

} // namespace

QString TFirebirdCharSetsHelper::ToString(TFirebirdCharSets cs) {
    const int i = int(cs);
    // The range check keeps a value cast from a stray integer from reading past the table; it
    // gives "NONE".
    return i >= 0 && i < kCharSetCount ? QString::fromLatin1(kCharSetNames[i]) : QStringLiteral("NONE");
}

TFirebirdCharSets TFirebirdCharSetsHelper::FromString(const QString &name, TFirebirdCharSets def) {
    const QString n = name.trimmed().toUpper();
    for (int i = 0; i < kCharSetCount; ++i)
        if (n == QLatin1String(kCharSetNames[i]))
            return TFirebirdCharSets(i);
    return def;
}

TParamsConexaoFirebird::TParamsConexaoFirebird(QString servidor, int porta, QString baseDados,
                                               QString usuario, QString senha, TFirebirdCharSets charSet)
    : m_servidor(std::move(servidor)), m_porta(porta), m_baseDados(std::move(baseDados)),
      m_usuario(std::move(usuario)), m_senha(std::move(senha)), m_charSet(charSet) {}

void TParamsConexaoFirebird::AplicarEm(TConnectionParams &params) const {
    params.Server = m_servidor;
    params.Port = m_porta;
    params.Database = m_baseDados;
    params.User = m_usuario;
    params.Password = m_senha;
    params.CharSet = TFirebirdCharSetsHelper::ToString(m_charSet);
}

// ---------------------------------------------------------------------------------------------

TConfDb::TConfDb(const QString &caminhoIni, const QString &loginUsuario)
    : m_caminho(caminhoIni), m_login(loginUsuario) {
    const TIniFile ini(caminhoIni);
    // The default 0 lies outside the accepted 1 to 9999, so a year of 0 always means missing or
    // refused; m_erroAno tells the two apart, being empty when the key is just missing.
    m_ano = LerInteiro(ini, kSecQUVA, QStringLiteral("Ano"), 0, 1, 9999, m_erroAno);
    m_servidor = ini.ReadString(kSecQUVA, QStringLiteral("Servidor"), {});
    m_porta = LerInteiro(ini, kSecQUVA, QStringLiteral("Porta"), 3050, 1, 65535, m_erroPorta);
    m_dados = ini.ReadString(kSecQUVA, QStringLiteral("Dados"), {});
    m_dadosAnterior = ini.ReadString(kSecQUVA, QStringLiteral("DadosAnterior"), {});
    // Done here once, so that GetConexaoQUVAAno can pick either folder without a fallback of its
    // own.
    if (m_dadosAnterior.isEmpty())
        m_dadosAnterior = m_dados;
    m_tabDef = ini.ReadString(kSecQUVA, QStringLiteral("TabDef"), {});
    m_usuario = ini.ReadString(kSecQUVA, QStringLiteral("Usuario"), kUsuarioPadrao);
    m_senha = ini.ReadString(kSecQUVA, QStringLiteral("Senha"), {});
    // The default is passed explicitly because FromString would otherwise fall back to UTF8.
    m_charSet = TFirebirdCharSetsHelper::FromString(ini.ReadString(kSecQUVA, QStringLiteral("CharSet"), {}),
                                                   TFirebirdCharSets::WIN1252);
    m_dll = ini.ReadString(kSecQUVA, QStringLiteral("DLL"), {});
    m_terminal = LerSimNao(ini, kSecQUVA, QStringLiteral("TerminalService"), false);

    m_tasmorServidor = ini.ReadString(kSecTasmor, QStringLiteral("Servidor"), {});
    // This port has its own message, so a bad value here does not block the connections of section
    // QUVA.
    m_tasmorPorta = LerInteiro(ini, kSecTasmor, QStringLiteral("Porta"), 3050, 1, 65535, m_erroTasmorPorta);
    m_tasmorBase = ini.ReadString(kSecTasmor, QStringLiteral("BaseDados"), {});
    m_tasmorUsuario = ini.ReadString(kSecTasmor, QStringLiteral("Usuario"), kUsuarioPadrao);
    m_tasmorSenha = ini.ReadString(kSecTasmor, QStringLiteral("Senha"), {});
}

std::shared_ptr<IConfDb> TConfDb::Create(const QString &caminhoIni, const QString &loginUsuario) {
    // The constructor is private, which std::make_shared could not reach, hence the plain new.
    return std::shared_ptr<IConfDb>(new TConfDb(caminhoIni, loginUsuario));
}

QString TConfDb::GetCaminhoQUVAIni() {
    // A variable that is set but blank counts as not set.
    const QString env = qEnvironmentVariable("ZUVGO_QUVA_INI");
    if (!env.trimmed().isEmpty())
        return env.trimmed();
    return QDir(PastaPrograma()).filePath(QStringLiteral("quva.ini"));
}

// The path may belong to another machine, so the separator is taken from the folder's text and not
// from the running system. "C:\Dados" gets a backslash, while "/srv/dados", or a folder mixing
// both kinds, gets a slash. A folder already ending in either is not given another, and an empty
// folder yields the file name alone.
QString TConfDb::JuntarCaminho(const QString &pasta, const QString &arquivo) {
    QString p = pasta.trimmed();
    if (p.isEmpty())
        return arquivo;
    const QChar sep = (p.contains('\\') && !p.contains('/')) ? QChar('\\') : QChar('/');
    if (!p.endsWith('/') && !p.endsWith('\\'))
        p += sep;
    return p + arquivo;
}

// Common end of the QUVA, TabDef and PCASP connections, which differ only in the database path. A
// refused port surfaces here, when a connection is requested.
std::shared_ptr<IParamsConexaoFirebird> TConfDb::Params(const QString &baseDados) const {
    if (!m_erroPorta.isEmpty())
        throw EConfDb(m_erroPorta);
    return std::make_shared<TParamsConexaoFirebird>(m_servidor, m_porta, baseDados, m_usuario, m_senha,
                                                    m_charSet);
}

std::shared_ptr<IParamsConexaoFirebird> TConfDb::GetConexaoQUVAAno(int ano) const {
    // A refused year blocks even a call that names another year, since the folder is chosen by
    // comparing with m_ano.
    if (!m_erroAno.isEmpty())
        throw EConfDb(m_erroAno);
    // With Ano at 2024, year 2023 comes from the previous exercises' folder, and 2024 and 2025
    // from the current one. With Ano missing, m_ano is 0 and a positive year uses the current
    // folder.
    const QString pasta = (ano < m_ano) ? m_dadosAnterior : m_dados;
    if (pasta.trimmed().isEmpty())
        throw EConfDb(
            QStringLiteral("A pasta dos dados (chave Dados da seção QUVA) não está informada no arquivo %1.")
                .arg(m_caminho));
    // GetConexaoQUVA ends here when the key Ano is missing, as it passes 0.
    if (ano <= 0)
        throw EConfDb(
            QStringLiteral("O exercício (chave Ano da seção QUVA) não está informado no arquivo %1.")
                .arg(m_caminho));
    return Params(JuntarCaminho(pasta, TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, ano)));
}

std::shared_ptr<IParamsConexaoFirebird> TConfDb::GetConexaoQUVA() const {
    return GetConexaoQUVAAno(m_ano);
}

std::shared_ptr<IParamsConexaoFirebird> TConfDb::GetConexaoTabDef() const {
    return Params(JuntarCaminho(m_tabDef, TDatabaseBuilder::FileName(TSuiteDatabase::TabDef)));
}

std::shared_ptr<IParamsConexaoFirebird> TConfDb::GetConexaoPCASP() const {
    return Params(JuntarCaminho(m_tabDef, TDatabaseBuilder::FileName(TSuiteDatabase::PCASP)));
}

std::shared_ptr<IParamsConexaoFirebird> TConfDb::GetConexaoTasmorIni() const {
    // Tested before the port, so a section without a database gives null even if its port is
    // invalid. Callers must check for null. The character set is the one of section QUVA.
    if (m_tasmorBase.trimmed().isEmpty())
        return nullptr;
    if (!m_erroTasmorPorta.isEmpty())
        throw EConfDb(m_erroTasmorPorta);
    return std::make_shared<TParamsConexaoFirebird>(m_tasmorServidor, m_tasmorPorta, m_tasmorBase,
                                                    m_tasmorUsuario, m_tasmorSenha, m_charSet);
}

// ---------------------------------------------------------------------------------------------

void TDefinicoesConexoes::CarregarConexoesQUVAINI(const QString &caminhoIni) {
    const auto conf = TConfDb::Create(caminhoIni.isEmpty() ? TConfDb::GetCaminhoQUVAIni() : caminhoIni);
    auto fill = [](TDefinicaoConexao &d, const std::shared_ptr<IParamsConexaoFirebird> &p) {
        d.Servidor = p->Servidor();
        d.Porta = p->Porta();
        d.BaseDados = p->BaseDados();
    };
    // Server and port are filled even when no database can be named yet. The test below then skips
    // GetConexaoQUVA, which would raise for a missing folder or year. A refused port still raises,
    // from the first fill reached, and leaves the later definitions unchanged.
    QUVA = {conf->Servidor(), conf->Porta(), QString()};
    if (!conf->PastaDados().trimmed().isEmpty() && conf->Ano() > 0)
        fill(QUVA, conf->GetConexaoQUVA());
    fill(TabDef, conf->GetConexaoTabDef());
    fill(PCASP, conf->GetConexaoPCASP());
}

// ---------------------------------------------------------------------------------------------

void DefinirPastaPrograma(const QString &pasta) {
    QMutexLocker lock(&g_pastasMutex);
    g_pastaPrograma = pasta;
}

QString PastaPrograma() {
    {
        // The inner block releases the lock before Qt is asked for the folder.
        QMutexLocker lock(&g_pastasMutex);
        if (!g_pastaPrograma.isEmpty())
            return g_pastaPrograma;
    }
    // applicationDirPath needs an application object; before one exists the current directory
    // stands in. An empty override also leads here.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

// Only names the folder; CaminhoArquivoIni is what creates it.
QString PastaUsuarioTerminal() {
    const QString env = qEnvironmentVariable("ZUVGO_PASTA_USUARIO");
    if (!env.trimmed().isEmpty())
        return env.trimmed();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("QUVA"));
}

QString CaminhoArquivoIni(const QString &nomeArquivo, bool forcarCopia) {
    TfrmAppException::Instalar();
    const QString programa = PastaPrograma();
    const auto conf = TConfDb::Create(TConfDb::GetCaminhoQUVAIni());
    // Without terminal services nothing is copied, and the program's folder is returned whether or
    // not the file exists there.
    if (!conf->TerminalService())
        return programa;
    const QString usuario = PastaUsuarioTerminal();
    QDir().mkpath(usuario);
    const QString origem = QDir(programa).filePath(nomeArquivo);
    const QString destino = QDir(usuario).filePath(nomeArquivo);
    // Without a source file an existing per-user copy stays in place, even with forcarCopia.
    if ((forcarCopia || !QFileInfo::exists(destino)) && QFileInfo::exists(origem)) {
        // QFile::copy does not overwrite, so a forced copy has to remove the old file first.
        if (QFileInfo::exists(destino))
            QFile::remove(destino);
        QFile::copy(origem, destino);
        // The copy takes over the source's permissions, so a read-only original would give the
        // user a file that cannot be saved.
        QFile::setPermissions(destino, QFile::permissions(destino) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return usuario;
}

QString RetornaCaminho(const QString &tipo) {
    const auto conf = TConfDb::Create(TConfDb::GetCaminhoQUVAIni());
    const QString t = tipo.trimmed().toUpper();
    if (t == QLatin1String("D"))
        return conf->PastaDados();
    if (t == QLatin1String("DA"))
        return conf->PastaDadosAnterior();
    if (t == QLatin1String("TD"))
        return conf->PastaTabDef();
    if (t == QLatin1String("DLL"))
        return conf->DLL();
    if (t == QLatin1String("BD")) {
        // Answers an empty path where GetConexaoQUVA would raise for a missing folder or year. A
        // refused year also reads as 0 and ends here, but a refused port still raises EConfDb.
        if (conf->PastaDados().trimmed().isEmpty() || conf->Ano() <= 0)
            return {};
        return conf->GetConexaoQUVA()->BaseDados();
    }
    return {};
}
