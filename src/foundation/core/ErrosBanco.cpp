/*
 * Turns exceptions into Portuguese messages and shows them through the dialog service. TextoErro
 * picks the text: known engine messages by pattern first, then a general database text with the
 * engine's detail, then the platform translator. AppException shows that text, but answers a lost
 * connection by reopening the main one, and Executar routes whatever a callable throws into it.
 * The main connection and the translator are shared state behind one mutex; the installed flag is
 * atomic.
 */
#include "foundation/core/ErrosBanco.h"

#include "foundation/core/Dialogs.h"
#include "foundation/db/DbDriver.h"
#include "foundation/db/FDConnection.h"

#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <atomic>

namespace {

QRegularExpression Re(const char *pattern) {
    return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption);
}

// Name of the column a message is about: "T"."C", "C" or a bare C.
QString NomeColuna(const QString &capturado) {
    // Cuts after the last quote-dot pair first, then removes quotes, then cuts at a plain dot.
    // "CLIENTE"."NOME" becomes "NOME" in quotes and then NOME; the unquoted CLIENTE.NOME reaches
    // the same result through the second cut.
    QString s = capturado.trimmed();
    const int ponto = s.lastIndexOf(QStringLiteral("\"."));
    if (ponto >= 0)
        s = s.mid(ponto + 2);
    s.remove('"');
    const int dot = s.lastIndexOf('.');
    if (dot >= 0)
        s = s.mid(dot + 1);
    return s.trimmed().toUpper();
}

// Guards g_conexao and g_tradutor. The connection is not owned: QPointer turns null when the
// object is destroyed.
QMutex g_mutexErros;
QPointer<TFDConnection> g_conexao;
std::function<QString(const QString &)> g_tradutor;
std::atomic<bool> g_instalado{false};

} // namespace

// Tests run from specific to general and the first match wins, so their order matters. The
// patterns are static and are built once, on the first call; they search anywhere in the text, so
// a prefix added around the engine's message does not hide it.
std::optional<QString> TraduzErroBanco(const QString &mensagem) {
    static const QRegularExpression unique =
        Re(R"(PRIMARY or UNIQUE KEY constraint|attempt to store duplicate value)");
    static const QRegularExpression lock =
        Re(R"(deadlock|lock conflict|update conflicts with concurrent update|concurrent transaction number)");
    // [\s\S]* is used because a plain dot would not cross the line breaks between the two phrases.
    static const QRegularExpression fkRefs = Re(R"(FOREIGN KEY constraint[\s\S]*references are present)");
    static const QRegularExpression fk = Re(R"(FOREIGN KEY constraint)");
    static const QRegularExpression notNull =
        Re(R"(validation error for column ((?:"[^"]*"\.)?"?[A-Za-z0-9_$]+"?),\s*value "\*\*\* null \*\*\*")");
    // The class [\s\-]+ skips the line break and dash before the name: "Column unknown", a new
    // line and "-CLIENTE.NOME" capture CLIENTE.NOME, which NomeColuna shortens to NOME.
    static const QRegularExpression coluna =
        Re(R"(Column unknown[\s\-]+((?:[A-Za-z0-9_$]+\.)?"?[A-Za-z0-9_$]+"?))");
    static const QRegularExpression colunaSemNome = Re(R"(Column unknown)");
    static const QRegularExpression danificada = Re(
        R"(appears corrupt|not a valid database|consistency check|database .* shutdown|database is locked|)"
        R"(object .* is in use|I/O error during|database file .* in use|wrong page type|checksum error)");

    if (mensagem.trimmed().isEmpty())
        return std::nullopt;
    if (unique.match(mensagem).hasMatch()) {
        // the engine names the key's value already taken: ("CODDIC" = 1) or ("DB" = 1, "MES" = '03')
        static const QRegularExpression valor = Re(R"(Problematic key value is \((.*?)\)(?=\s*$|\s+-))");
        // Matching line by line lets $ mean the end of each line. The lazy group stops at the
        // first ")" followed by the line's end or by " -", so parentheses inside a value do not
        // cut it short. ("CODDIC" = 1) yields CODDIC = 1; if several lines match, the last one is
        // kept.
        QString chave;
        for (const QString &linha : mensagem.split(u'\n'))
            if (auto m = valor.match(linha.trimmed()); m.hasMatch())
                chave = m.captured(1).remove(u'"').trimmed();
        return chave.isEmpty()
                   ? QStringLiteral("Registro duplicado. Já existe um registro com os mesmos dados de chave.")
                   : QStringLiteral("Registro duplicado. Já existe um registro com os mesmos dados de chave "
                                    "(%1).")
                         .arg(chave);
    }
    if (lock.match(mensagem).hasMatch())
        return QStringLiteral("O registro está sendo alterado por outro usuário. "
                              "Aguarde alguns instantes e tente novamente.");
    // Has to precede the plain foreign key test, which matches this message too and would report a
    // missing related record instead of one still in use.
    if (fkRefs.match(mensagem).hasMatch())
        return QStringLiteral(
            "O registro não pode ser excluído ou alterado, pois está sendo utilizado em outro cadastro.");
    if (fk.match(mensagem).hasMatch())
        return QStringLiteral(
            "O registro relacionado informado não existe no cadastro. Verifique o código informado.");
    if (auto m = notNull.match(mensagem); m.hasMatch())
        return QStringLiteral("O campo %1 é obrigatório e não foi informado.").arg(NomeColuna(m.captured(1)));
    // Has to precede the nameless test below, which would also match and lose the column name.
    if (auto m = coluna.match(mensagem); m.hasMatch())
        return QStringLiteral("O campo %1 não existe na tabela. A base de dados pode estar desatualizada.")
            .arg(NomeColuna(m.captured(1)));
    if (colunaSemNome.match(mensagem).hasMatch())
        return QStringLiteral(
            "Um campo usado pelo sistema não existe na tabela. A base de dados pode estar desatualizada.");
    if (danificada.match(mensagem).hasMatch())
        return QStringLiteral("A base de dados está bloqueada ou danificada. "
                              "Feche o sistema e entre em contato com o suporte.");
    return std::nullopt;
}

bool TrataErroBanco(const QString &mensagem) {
    const auto texto = TraduzErroBanco(mensagem);
    if (!texto)
        return false;
    TDialogsFactory::Error(*texto);
    return true;
}

QString TextoErroBancoDetalhado(const QString &mensagem, bool conexaoPerdida) {
    // Built once, on the first call. Entries are tried in order and the first match supplies the
    // lead sentence.
    static const struct {
        QRegularExpression re;
        const char *texto;
    } tipos[] = {
        {Re(R"(conversion error from string|Error converting string|Conversion error)"),
         "Um valor guardado no banco de dados não pôde ser convertido (um texto onde se espera um número ou "
         "uma data). Corrija o valor no cadastro e repita a operação."},
        {Re(R"(string right truncation|string truncation|is too long \(\d+ bytes\))"),
         "Um texto é maior do que o campo do banco de dados aceita. Corrija o valor e repita a operação."},
        {Re(R"(multiple rows in singleton select)"),
         "O banco de dados encontrou mais de um registro onde se espera apenas um. Verifique se há "
         "registros repetidos no cadastro e repita a operação."},
        {Re(R"(numeric value is out of range|numeric overflow|arithmetic exception)"),
         "Um valor excede o tamanho que o campo do banco de dados aceita. Corrija o valor e repita a "
         "operação."},
        {Re(R"(Table unknown)"),
         "Uma tabela usada pelo sistema não existe no banco de dados. A base de dados pode estar "
         "desatualizada."},
    };
    // Kept when the connection is not lost and no entry of the table matches.
    QString lead = QStringLiteral("Ocorreu um erro no banco de dados. Repita a operação; se o erro continuar, "
                                  "entre em contato com o suporte.");
    if (conexaoPerdida)
        lead = QStringLiteral("A conexão com o banco de dados foi perdida. Verifique a rede e o servidor e repita a "
                              "operação.");
    else
        for (const auto &t : tipos)
            if (t.re.match(mensagem).hasMatch()) {
                lead = QString::fromUtf8(t.texto);
                break;
            }
    const QString detalhe = mensagem.trimmed();
    // A blank engine text adds no empty detail line.
    return detalhe.isEmpty() ? lead : lead + QStringLiteral("\r\nDetalhe: ") + detalhe;
}

ESaveToDataSet::ESaveToDataSet(const QString &errorMessage, const QString &className,
                               const QString &errorClassName)
    : EZuvError(QStringLiteral("Falha ao passar os dados para o DataSet no model ") + className +
                QStringLiteral(".\r\nErro: ") + errorClassName + QStringLiteral(" - ") + errorMessage) {}

ELoadFromDataSet::ELoadFromDataSet(const QString &errorMessage, const QString &className)
    : EZuvError(QStringLiteral("Falha ao carregar os dados a partir de um DataSet no model ") + className +
                QStringLiteral(".\r\nErro: ") + errorMessage) {}

// ---------------------------------------------------------------------------------------------

void TfrmAppException::Instalar() {
    g_instalado = true;
}
bool TfrmAppException::Instalado() {
    return g_instalado;
}

void TfrmAppException::SetConexaoPrincipal(TFDConnection *conexao) {
    QMutexLocker lock(&g_mutexErros);
    g_conexao = conexao;
}

TFDConnection *TfrmAppException::ConexaoPrincipal() {
    QMutexLocker lock(&g_mutexErros);
    return g_conexao.data();
}

void TfrmAppException::SetTradutorPlataforma(std::function<QString(const QString &)> tradutor) {
    QMutexLocker lock(&g_mutexErros);
    g_tradutor = std::move(tradutor);
}

QString TfrmAppException::MensagemConexaoPerdida() {
    return QStringLiteral(
        "A conexão com o banco de dados foi perdida e foi restabelecida. Repita a operação.");
}

QString TfrmAppException::TextoErro(const std::exception &e) {
    // An empty result means there is nothing to show.
    if (dynamic_cast<const EAbort *>(&e))
        return {};
    const auto *z = dynamic_cast<const EZuvError *>(&e);
    const QString texto = z ? z->Message() : QString::fromUtf8(e.what());
    // Tried before the exception's type is checked, so an engine message wrapped in another
    // exception, such as ESaveToDataSet, is translated as well.
    if (auto t = TraduzErroBanco(texto))
        return *t;
    if (const auto *db = dynamic_cast<const EDbError *>(&e))
        return TextoErroBancoDetalhado(texto, db->IsConnectionLost());
    // Copied under the lock and called after its release, so a translator that calls back into
    // this class does not block on the non-recursive mutex.
    std::function<QString(const QString &)> tradutor;
    {
        QMutexLocker lock(&g_mutexErros);
        tradutor = g_tradutor;
    }
    return tradutor ? tradutor(texto) : texto;
}

void TfrmAppException::AppException(const std::exception &e) {
    if (dynamic_cast<const EAbort *>(&e))
        return;
    const auto *db = dynamic_cast<const EDbError *>(&e);
    if (db && db->IsConnectionLost()) {
        TFDConnection *conexao = ConexaoPrincipal();
        if (conexao) {
            // A connection that still reports itself open is closed first, so that Open starts
            // afresh. A failure here is shown through TextoErro rather than AppException, which
            // could start another reconnection for the same loss.
            try {
                if (conexao->Connected())
                    conexao->Close();
                conexao->Open();
            } catch (const std::exception &again) {
                // Not back: say why instead of claiming it was restored.
                TDialogsFactory::Error(TextoErro(again));
                return;
            }
        }
        TDialogsFactory::Error(MensagemConexaoPerdida());
        return;
    }
    TDialogsFactory::Error(TextoErro(e));
}

// Rethrowing is how the stored exception's type is recovered. A null pointer is ignored, and
// anything not derived from std::exception gets a generic text.
void TfrmAppException::AppException(std::exception_ptr e) {
    if (!e)
        return;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception &ex) {
        AppException(ex);
    } catch (...) {
        TDialogsFactory::Error(QStringLiteral("Ocorreu um erro inesperado."));
    }
}

bool TfrmAppException::Executar(const std::function<void()> &fn) {
    try {
        fn();
        return true;
    } catch (...) {
        // current_exception also carries types outside std::exception. An EAbort ends here as
        // well: nothing is shown, but the result is false.
        AppException(std::current_exception());
        return false;
    }
}
