// Users' signing certificates (DG_SENHA_ASSINATURA).
#include "foundation/core/GridConfig.h"
#include "model/RepositorioBase.h"
#include "model/Repositorios.h"

#include "foundation/data/DataValue.h"

#include <algorithm>
#include <vector>

namespace {

// EZuvError carries its message as a QString; for other exceptions what() is read as text in the
// local 8-bit encoding.
QString mensagemDe(const std::exception &e) {
    if (auto z = dynamic_cast<const EZuvError *>(&e))
        return z->Message();
    return QString::fromLocal8Bit(e.what());
}

// A code that reads as an integer is bound as a number and any other as trimmed text: " 12 "
// becomes 12, while "A1" stays "A1".
QVariant parametroCodigo(const QString &codigo) {
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant(codigo.trimmed());
}

// Lists, inserts and updates the signing certificates of users. Both certificate listings go
// through Selecao, which chooses and orders the keys in memory and returns a query for just those
// rows, so they agree on filter and order. The two writing methods report success or failure in
// the reply object instead of letting standard exceptions out; the listing methods let theirs
// reach the caller. The clock is passed in, so "now" can be fixed by the caller.
class TCertificadoUsuarioRepositorio : public ICertificadoUsuarioRepositorio, private TRepositorioBase {
public:
    TCertificadoUsuarioRepositorio(TFDConnection *c, std::function<QDateTime()> agora)
        : TRepositorioBase(c), m_agora(std::move(agora)) {}

    void ListarCertificados(const QString &Login, std::unique_ptr<TListaCertificadosUsuario> &Lista,
                            const QString &ValidoEm) override {
        // The list is emptied first and filled only at the end: no rows leaves a null pointer, not
        // an empty list, and a failure halfway leaves it null too.
        Lista.reset();
        QVariantMap params;
        auto q = Abrir(Selecao(Login, ValidoEm, params), params);
        if (q->IsEmpty())
            return;
        auto lista = std::make_unique<TListaCertificadosUsuario>();
        for (q->First(); !q->Eof(); q->Next()) {
            auto cert = std::make_unique<TCertificadoUsuario>();
            cert->LoadFromDataSet(*q);
            lista->push_back(std::move(cert));
        }
        Lista = std::move(lista);
    }

    void ListarCertificadosDataSet(const QString &Login, TClientDataSet &DataSet,
                                   const QString &ValidoEm) override {
        QVariantMap params;
        // Selecao fills params as it builds the text, so it has to run before the dataset is
        // opened with them.
        const QString sql = Selecao(Login, ValidoEm, params);
        AbrirDataSet(DataSet, sql, params);
    }

    void ListarUsuariosComCertificado(TClientDataSet &DataSet,
                                      const std::shared_ptr<IGridConfig> &GridConfig) override {
        // Closed before anything is read, so when no user qualifies the caller gets a closed
        // dataset and no rows of an earlier listing.
        DataSet.Close();
        QStringList logins;
        {
            auto u = Abrir(QStringLiteral("SELECT LOGIN, PERMISSAO FROM SENHA "
                                          "WHERE BLOQUEADO = 'F' AND LOGIN NOT LIKE '@%' ORDER BY CODIGO"));
            for (u->First(); !u->Eof(); u->Next()) {
                // The permission is stored enciphered, so the database cannot filter on it: each
                // row is deciphered here and the logins that pass are kept for the second query.
                const QString permissao = IUsuarioRepositorio::DecifrarPermissao(
                    u->FieldByName(QStringLiteral("PERMISSAO")).AsString());
                // The flag is the nineteenth character, index 18; a shorter text has none, and the
                // size test keeps at() within bounds.
                if (permissao.size() >= 19 && permissao.at(18) == QLatin1Char('S'))
                    logins << u->FieldByName(QStringLiteral("LOGIN")).AsString();
            }
        }
        // An empty IN () is not valid SQL.
        if (logins.isEmpty())
            return;

        QStringList marcas;
        QVariantMap params;
        // Each login gets its own parameter, so its text never enters the SQL: two logins give
        // ":LOGIN0, :LOGIN1".
        for (int i = 0; i < logins.size(); ++i) {
            const QString nome = QStringLiteral("LOGIN%1").arg(i);
            marcas << QLatin1Char(':') + nome;
            params.insert(nome, logins.at(i));
        }
        // The left join keeps users without a certificate, whose null type becomes 'Não'. A user
        // with two certificates takes two rows, one for each.
        const QString sql =
            QStringLiteral("SELECT A.CERT_ID, A.CERT_TIPO, S.NOME, S.CARGO, S.LOGIN, "
                           "COALESCE(UPPER(TRIM(A.CERT_TIPO)), 'Não') AS CERT_CONFIGURADO "
                           "FROM SENHA S LEFT JOIN DG_SENHA_ASSINATURA A ON A.CODUSU = S.CODIGO "
                           "WHERE S.LOGIN IN (%1) ORDER BY S.NOME, S.CODIGO, A.CERT_TIPO, A.CERT_ID")
                .arg(marcas.join(QStringLiteral(", ")));
        AbrirDataSet(DataSet, sql, params);
        DataSet.FieldByName(QStringLiteral("CERT_CONFIGURADO")).SetAlignment(Qt::AlignCenter);

        // The grid is optional; without it only the dataset is prepared. The two certificate key
        // columns are hidden but stay in the dataset, so a selected row still tells which
        // certificate it is.
        if (GridConfig) {
            IGridConfigBuilder &b = GridConfig->Configurar(TTipoGrid::tgVclDBGrid);
            b.Coluna(QStringLiteral("CERT_ID")).Oculta();
            b.Coluna(QStringLiteral("CERT_TIPO")).Oculta();
            b.Coluna(QStringLiteral("NOME")).Titulo(QStringLiteral("Nome")).LarguraAutomatica();
            b.Coluna(QStringLiteral("CARGO")).Titulo(QStringLiteral("Cargo")).Largura(150);
            b.Coluna(QStringLiteral("LOGIN")).Titulo(QStringLiteral("Usuário")).Largura(150);
            b.Coluna(QStringLiteral("CERT_CONFIGURADO"))
                .Titulo(QStringLiteral("Certificado Configurado"))
                .Largura(135)
                .Alinhamento(TAlinhamentoColuna::taCentro);
        }
    }

    void InserirCertificado(const TCertificadoUsuario &Certificado,
                            std::shared_ptr<IRespostaMetodo> &Resposta) override {
        Resposta = TRespostaMetodo::New();
        try {
            // The query serves to give the edit dataset the table's columns; the new row is
            // appended to it, and the condition avoids loading the existing certificates.
            auto q = NovaQueryEdicao(QStringLiteral("SELECT * FROM DG_SENHA_ASSINATURA WHERE CODUSU = -1"));
            q->Open();
            q->Append();
            Certificado.SaveToDataSet(*q);
            // Runs after the entity has been copied and before Post, while the row can still be
            // changed.
            PreencherDB(*q);
            q->Post();
            if (Aplicar(*q))
                Resposta->AdicionarMensagem(QStringLiteral("Registro gravado com sucesso."));
            else
                Resposta->Erro(QStringLiteral("Falha ao gravar o registro."));
        } catch (const std::exception &e) {
            Resposta->Erro(
                QStringLiteral("Erro ao gravar certificado do usuário. O seguinte erro ocorreu:\r\n") +
                mensagemDe(e));
        }
    }

    // The row is looked up by the previous user, type and id, because the certificate passed in
    // may carry new values for those same three columns.
    void AtualizarCertificado(const QString &CodUsuAnterior, const QString &CertTipoAnterior,
                              const QString &CertIdAnterior, const TCertificadoUsuario &Certificado,
                              std::shared_ptr<IRespostaMetodo> &Resposta) override {
        Resposta = TRespostaMetodo::New();
        try {
            auto q = NovaQueryEdicao(QStringLiteral("SELECT * FROM DG_SENHA_ASSINATURA "
                                                    "WHERE CODUSU = :CODUSU AND CERT_TIPO = :CERT_TIPO "
                                                    "AND CERT_ID = :CERT_ID"),
                                     {{QStringLiteral("CODUSU"), parametroCodigo(CodUsuAnterior)},
                                      {QStringLiteral("CERT_TIPO"), CertTipoAnterior},
                                      {QStringLiteral("CERT_ID"), CertIdAnterior}});
            q->Open();
            // The row may have been removed or had its key changed since the caller read it; that
            // is answered as an error and nothing is written.
            if (q->IsEmpty()) {
                Resposta->Erro(QStringLiteral(
                    "Não foi possível atualizar o certificado do usuário, registro não encontrado."));
                return;
            }
            // The row is found again by its own key, not by the entity alone.
            for (const char *k : {"CODUSU", "CERT_TIPO", "CERT_ID"}) {
                TField f = q->FieldByName(QString::fromLatin1(k));
                // The flags are added to those the field already has. They are set before Edit, so
                // the update is built with the three columns as its key.
                f.SetProviderFlags(f.ProviderFlags() | pfInKey | pfInWhere);
            }
            q->Edit();
            Certificado.SaveToDataSet(*q);
            q->Post();
            if (Aplicar(*q))
                Resposta->AdicionarMensagem(QStringLiteral("Registro alterado com sucesso."));
            else
                Resposta->Erro(QStringLiteral("Falha ao tentar alterar o registro."));
        } catch (const std::exception &e) {
            Resposta->Erro(
                QStringLiteral("Erro ao alterar certificado do usuário. O seguinte erro ocorreu:\r\n") +
                mensagemDe(e));
        }
    }

private:
    // AplicarEmTransacao answers with a text that is empty on success; it is reduced to yes or no,
    // and each caller reports its own fixed sentence.
    bool Aplicar(TFDQuery &q) { return AplicarEmTransacao(q).isEmpty(); }

    // The user's rows, those of an expiry still to come when a moment is given, by kind and then by
    // expiry from the latest on. The expiry is a text that another program may have written in
    // any form, so it is judged here rather than cast by the database (one row that is no date
    // would make the whole query fail): a blank or unreadable expiry is unknown, never expired, and
    // comes after the dated rows of its kind; a date without a time is read as its midnight.
    QString Selecao(const QString &Login, const QString &ValidoEm, QVariantMap &params) const {
        // Trimmed and lowered to meet LOWER(TRIM(S.LOGIN)) in the query, so case and outer spaces
        // in the login make no difference.
        params.insert(QStringLiteral("LOGIN"), Login.trimmed().toLower());
        const QString base = QStringLiteral("SELECT A.* FROM DG_SENHA_ASSINATURA A "
                                            "INNER JOIN SENHA S ON S.CODIGO = A.CODUSU "
                                            "WHERE LOWER(TRIM(S.LOGIN)) = :LOGIN");
        const bool filtrar = !ValidoEm.trimmed().isEmpty();
        // An unreadable moment throws here, before any query, whereas an unreadable expiry in a
        // row only counts as unknown.
        const QDateTime momento = filtrar ? DataValidade(ValidoEm) : QDateTime();

        struct TChave {
            QString Tipo, Id;
            bool Datado = false;
            QDateTime Vencimento;
        };
        std::vector<TChave> chaves;
        {
            // The first pass reads just the keys and the expiry; the certificate bytes are fetched
            // only by the query returned, for the rows that remain.
            auto q = Abrir(QStringLiteral("SELECT A.CERT_TIPO, A.CERT_ID, A.CERT_VENCIMENTO FROM "
                                          "DG_SENHA_ASSINATURA A INNER JOIN SENHA S ON S.CODIGO = A.CODUSU "
                                          "WHERE LOWER(TRIM(S.LOGIN)) = :LOGIN"),
                           {{QStringLiteral("LOGIN"), params.value(QStringLiteral("LOGIN"))}});
            for (q->First(); !q->Eof(); q->Next()) {
                TChave c;
                c.Tipo = q->FieldByName(QStringLiteral("CERT_TIPO")).AsString();
                c.Id = q->FieldByName(QStringLiteral("CERT_ID")).AsString();
                QString texto = q->FieldByName(QStringLiteral("CERT_VENCIMENTO")).AsString().trimmed();
                // Dots are accepted as date separators: "31.12.2025" is parsed as "31/12/2025".
                texto.replace(QLatin1Char('.'), QLatin1Char('/'));
                QDateTime v;
                if (!texto.isEmpty() && TDataValue::ParseDateTimeText(texto, v) && v.isValid()) {
                    c.Datado = true;
                    c.Vencimento = v;
                }
                // The comparison is strict, so an expiry equal to the moment stays. With a moment
                // of 10/05/2025 09:00, a row of 10/05/2025 08:59 is dropped and an undated one is
                // kept.
                if (filtrar && c.Datado && c.Vencimento < momento)
                    continue;
                chaves.push_back(std::move(c));
            }
        }
        // Expiries are compared only when both rows have one, which keeps the ordering consistent
        // for the sort; the id settles ties.
        std::stable_sort(chaves.begin(), chaves.end(), [](const TChave &a, const TChave &b) {
            if (a.Tipo != b.Tipo)
                return a.Tipo < b.Tipo;
            if (a.Datado != b.Datado)
                return a.Datado;
            if (a.Datado && a.Vencimento != b.Vencimento)
                return a.Vencimento > b.Vencimento;
            return a.Id < b.Id;
        });
        // The query must still open and give its columns, but with no row; returning the base
        // alone would list the expired certificates as well.
        if (chaves.empty())
            return base + QStringLiteral(" AND 1 = 0");
        QStringList quais, ordem;
        for (size_t i = 0; i < chaves.size(); ++i) {
            const QString t = QStringLiteral("T%1").arg(i), id = QStringLiteral("I%1").arg(i);
            params.insert(t, chaves[i].Tipo);
            params.insert(id, chaves[i].Id);
            // The alternatives are later wrapped in parentheses, since AND binds tighter than OR
            // and the login condition would otherwise hold for the first key alone.
            quais << QStringLiteral("(A.CERT_TIPO = :%1 AND A.CERT_ID = :%2)").arg(t, id);
            // The database has no notion of the order found above, so it is sent as a rank: the
            // first key gives "WHEN ... THEN 0", the second "THEN 1", and ORDER BY sorts on that
            // number.
            ordem << QStringLiteral("WHEN A.CERT_TIPO = :%1 AND A.CERT_ID = :%2 THEN %3").arg(t, id).arg(i);
        }
        return base + QStringLiteral(" AND (%1) ORDER BY CASE %2 END")
                          .arg(quais.join(QStringLiteral(" OR ")), ordem.join(QLatin1Char(' ')));
    }

    // "dd/mm/yyyy[ hh:nn[:ss]]" (or with "."); without a time the current time is taken.
    QDateTime DataValidade(const QString &texto) const {
        QString t = texto.trimmed();
        t.replace(QLatin1Char('.'), QLatin1Char('/'));
        QDateTime dt;
        if (!TDataValue::ParseDateTimeText(t, dt) || !dt.isValid())
            throw EZuvError(QStringLiteral("Data de validade do certificado inválida: \"%1\".").arg(texto));
        // The colon tells a given time from a missing one. "10/05/2025" asked at 14:30 becomes
        // 10/05/2025 14:30, so a certificate that expired that morning is not taken as valid;
        // "10/05/2025 00:00" keeps its midnight.
        if (!t.contains(QLatin1Char(':'))) {
            const QDateTime agora = m_agora ? m_agora() : QDateTime::currentDateTime();
            dt = QDateTime(dt.date(), agora.time());
        }
        return dt;
    }

    // May be empty, in which case the system clock is used.
    std::function<QDateTime()> m_agora;
};

} // namespace

// The class is local to this unit, so callers reach it only through the interface returned here.
std::shared_ptr<ICertificadoUsuarioRepositorio>
TQUVARepositorioFactory::CertificadoUsuarioRepositorio(TFDConnection *conexao,
                                                       std::function<QDateTime()> agora) {
    return std::make_shared<TCertificadoUsuarioRepositorio>(conexao, std::move(agora));
}
