/*
 * Sets up the database sessions and working queries of the registration checks and gives their SQL
 * an optional restriction to one DB number. Criar gathers settings and database strings, and the
 * constructor opens the main connection and loads the client row into the rules object. The other
 * two connections are only prepared there. A negative DB number stands for a database with a
 * single client: filters are then empty and no DB parameter is bound, so the text of a query and
 * its parameters have to come from the same object. Seeding of the catalogues runs on a separate
 * session that borrows the main connection's parameters.
 */
#include "validation/VerificacoesCadastro.h"

#include "foundation/core/ConfDb.h"
#include "foundation/core/DM.h"
#include "foundation/core/LogDB.h"
#include "platform/IniFile.h"

TConfigVerificacoesCadastro TConfigVerificacoesCadastro::Carregar(const IConfDb &conf) {
    TConfigVerificacoesCadastro c;
    const QString secao = QString::fromLatin1(Secao);
    // Without an ini path the object keeps its built-in values, and the password is then taken
    // from the general configuration below.
    if (!conf.CaminhoIni().isEmpty()) {
        const TIniFile ini(conf.CaminhoIni());
        c.Usuario = ini.ReadString(secao, QStringLiteral("Usuario"), c.Usuario).trimmed();
        c.Senha = ini.ReadString(secao, QStringLiteral("Senha"), QString());
        c.CNPJEntidadeEspecial =
            ini.ReadString(secao, QStringLiteral("CNPJEntidadeEspecial"), QString()).trimmed();
    }
    // An entry of nothing but spaces is trimmed to empty, so the built-in user has to be put back
    // here. The password is not trimmed, as spaces may belong to it.
    if (c.Usuario.isEmpty())
        c.Usuario = TConfigVerificacoesCadastro().Usuario;
    if (c.Senha.isEmpty())
        c.Senha = conf.Senha();
    return c;
}

// Server srv, port 3050 and database base give srv/3050:base. A blank server leaves the bare
// database name, without a port.
QString TVerificacoesCadastro::TextoDataBase(const TConnectionParams &p) {
    if (p.Server.trimmed().isEmpty())
        return p.Database;
    return QStringLiteral("%1/%2:%3").arg(p.Server.trimmed()).arg(p.Port).arg(p.Database);
}

std::shared_ptr<IVerificacoesCadastro> TVerificacoesCadastro::Criar(TDM &dm) {
    const auto conf = dm.ConfDb();
    TConfigVerificacoesCadastro config = TConfigVerificacoesCadastro::Carregar(*conf);
    config.Backend = dm.Conexao.Backend();
    // A copy: completing it below does not change the parameters of the data module's own
    // connection. The configured database of the current year is used only when that connection
    // names none.
    TConnectionParams principal = dm.Conexao.Params();
    if (principal.Database.trimmed().isEmpty())
        conf->GetConexaoQUVAAno(conf->Ano())->AplicarEm(principal);
    TConnectionParams pcasp = dm.ConexaoPCASP.Params();
    if (pcasp.Database.trimmed().isEmpty())
        conf->GetConexaoPCASP()->AplicarEm(pcasp);
    // The chart-of-accounts rules object answers the standard-chart question; without one the entity
    // is taken as not using the standard chart.
    const bool utilizaPlanoPadrao = dm.PCASP_OBJ && dm.PCASP_OBJ->UtilizaPlanoPadrao();
    // The DB number is passed as -1, so the constructor accepts only a database with at most one
    // client row and throws otherwise.
    return std::make_shared<TVerificacoesCadastro>(dm.getQUVA_Empresa(), TextoDataBase(principal),
                                                   TextoDataBase(pcasp), utilizaPlanoPadrao, -1, config);
}

void TVerificacoesCadastro::PrepararConexao(TFDConnection &c, const QString &dataBase,
                                            const TConfigVerificacoesCadastro &config) {
    TConnectionParams &p = c.Params();
    if (config.Backend)
        p.Backend = *config.Backend;
    // An empty string leaves the database unset, to be given later. User, password and character
    // set are assigned after the parsing so that the configured values win over anything set
    // before.
    if (!dataBase.isEmpty())
        TFDConnection::ParseDatabaseString(dataBase, p);
    p.User = config.Usuario;
    p.Password = config.Senha;
    p.CharSet = QStringLiteral("WIN1252");
}

TVerificacoesCadastro::TVerificacoesCadastro(const QString &CodEmpresa, const QString &StrConn,
                                             const QString &StrConnPCASP, bool UtilizaPlanoPadrao, int _DB,
                                             const TConfigVerificacoesCadastro &config)
    : m_empresa(CodEmpresa), m_fdb(_DB) {
    m_conexao = std::make_unique<TFDConnection>();
    m_conexao->SetName(QStringLiteral("ConexaoVerificacoesCadastro"));
    PrepararConexao(*m_conexao, StrConn, config);
    // Must be registered before Open, or the first session would start without its context. The
    // hook reads m_fdb, which the initializer list has already set.
    m_conexao->AddAfterConnect([this](TFDConnection &) { afterconection(); });
    m_conexao->Open();

    m_conexaoPCASP = std::make_unique<TFDConnection>();
    PrepararConexao(*m_conexaoPCASP, StrConnPCASP, config);
    m_conexaoAnt = std::make_unique<TFDConnection>(); // Its database is given by the report that needs it.
    PrepararConexao(*m_conexaoAnt, QString(), config);

    m_qra = std::make_unique<TFDQuery>(m_conexaoAnt.get());
    m_qrx = std::make_unique<TFDQuery>(m_conexao.get());

    if (m_fdb < 0) {
        // Every client row counts, also one whose CNPJ is not filled in: otherwise a database of
        // several entities would silently be read as the first one's.
        const int clientes = m_conexao->ExecSQLScalar(QStringLiteral("select count(*) from cadcli ")).toInt();
        if (clientes > 1)
            throw EZuvError(kMsgDBObrigatorio);
    }

    TEstadoCliente estado;
    m_conexao->ForEachRow(
        QStringLiteral("select mexer, est, CGC, PCASP, CORR_EXTRA from cadcli ") + FiltroDBParam({}, "WHERE"),
        ParamsDB(), [](const QList<TDbColumn> &) {},
        [&, primeira = true](QVector<QVariant> &linha) mutable {
            // The callback cannot end the walk over the rows, so a flag makes it ignore all but
            // the first. The indexes follow the column order of the SELECT. With no row the state
            // keeps its defaults.
            if (!primeira)
                return;
            primeira = false;
            estado.Mexer = linha[0].toString().trimmed();
            estado.UF = linha[1].toString().trimmed().toUpper();
            estado.CGC = linha[2].toString().trimmed();
            estado.PCASP = linha[3].toString().trimmed();
            m_corrExtra = linha[4].toString().trimmed();
        });
    estado.VUtilizaPlanoPadrao = UtilizaPlanoPadrao;
    estado.CNPJEntidadeEspecial = config.CNPJEntidadeEspecial;
    m_regras = TRegrasCadastro(std::move(estado));
    // Assigned after m_regras has been replaced, because the replacement would discard a callback
    // set earlier. It captures this, so the object must stay at its address, and the parameter is
    // read only when a rule asks for it.
    m_regras.ParametroControleExtra = [this] {
        return ParametroControleExtra(QStringLiteral("CONTAS"), QStringLiteral("CONTROLE_EXTRA"));
    };

    struct TRascunho {
        // A reference to the member pointer, so the loop below fills the members themselves.
        std::unique_ptr<TFDQuery> &q;
        TFDConnection *c;
        const char *nome;
    };
    const TRascunho rascunhos[] = {{m_qrxGrava, m_conexao.get(), "QRXGRAVA_TEMP"},
                                   {m_qAux, m_conexao.get(), "Q_AUX_TEMP"},
                                   {m_qVerifica, m_conexao.get(), "Q_VERIFICA_TEMP"},
                                   {m_qAnt, m_conexaoAnt.get(), "Q_ANT_TEMP"}};
    for (const TRascunho &r : rascunhos) {
        r.q = std::make_unique<TFDQuery>(r.c);
        r.q->setObjectName(QString::fromLatin1(r.nome));
    }
    m_qrxGrava->SetCachedUpdates(true);
}

TVerificacoesCadastro::~TVerificacoesCadastro() {
    try {
        // Counterpart of the logDesligado call made on connecting.
        ObterLogDB(m_conexao.get())->logLigado();
    } catch (...) {
        // A destructor cannot pass the error on; the connection is closed below all the same.
    }
    // The queries hold pointers to the connections, so they are released before the connections
    // close.
    m_fonteStn.reset();
    m_qrx.reset();
    m_qra.reset();
    m_qrxGrava.reset();
    m_qAux.reset();
    m_qVerifica.reset();
    m_qAnt.reset();
    try {
        FechaConexoes();
    } catch (...) {
    }
}

// Runs on each connect of the main connection, so a session opened again after FechaConexoes gets
// its context back. Without a DB number the text -1 is stored.
void TVerificacoesCadastro::afterconection() {
    TFDConnection &c = *m_conexao;
    c.ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', :VALOR)"),
              {{QStringLiteral("VALOR"), QString::number(m_fdb).trimmed()}});
    c.ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'N')"));
    ObterLogDB(&c)->logDesligado();
}

namespace {
// For DB 3, alias A and connector AND with the value :DB the result is AND A.DB = :DB with spaces
// around it, so callers can append it directly to their SQL. A negative number gives an empty
// string and drops the connector too.
QString Filtro(int fdb, const QString &alias, const QString &conector, const QString &valor) {
    if (fdb < 0)
        return {};
    QString r = QStringLiteral(" ");
    if (!conector.trimmed().isEmpty())
        r += QLatin1Char(' ') + conector.trimmed() + QLatin1Char(' ');
    if (!alias.trimmed().isEmpty())
        r += alias.trimmed() + QLatin1Char('.');
    return r + QStringLiteral("DB = ") + valor + QLatin1Char(' ');
}
} // namespace

QString TVerificacoesCadastro::FiltroDB(const QString &Alias, const QString &Conector) const {
    return Filtro(m_fdb, Alias, Conector, QString::number(m_fdb));
}

// Leaves a placeholder where FiltroDB writes the number itself, so the caller must bind it through
// ParamsDB or Abrir. Both test m_fdb for the same sign, which keeps placeholder and parameter
// together.
QString TVerificacoesCadastro::FiltroDBParam(const QString &Alias, const QString &Conector) const {
    return Filtro(m_fdb, Alias, Conector, QStringLiteral(":DB"));
}

QVariantMap TVerificacoesCadastro::ParamsDB() const {
    if (m_fdb < 0)
        return {};
    return {{QStringLiteral("DB"), m_fdb}};
}

void TVerificacoesCadastro::FechaConexoes() {
    m_conexao->Close();
    m_conexaoPCASP->Close();
    m_conexaoAnt->Close();
}

QString TVerificacoesCadastro::ParametroControleExtra(const QString &modulo, const QString &parametro) {
    // Only a value is remembered: an empty one is read again on the next call.
    if (!m_parametroControleExtra.isEmpty())
        return m_parametroControleExtra;
    QVariantMap params = ParamsDB();
    params.insert(QStringLiteral("MODULO"), modulo);
    params.insert(QStringLiteral("PARAMETRO"), parametro);
    const QVariant valor = m_conexao->ExecSQLScalar(
        QStringLiteral("SELECT VALOR FROM CONFIG_QUVA WHERE modulo = :MODULO  AND parametro = :PARAMETRO ") +
            FiltroDBParam({}, QStringLiteral("AND")),
        params);
    m_parametroControleExtra = valor.toString().trimmed();
    return m_parametroControleExtra;
}

QString TVerificacoesCadastro::RETORNA_FONTE_STN(const QString &FONTE_STN) {
    if (!m_fonteStn) {
        auto q = std::make_unique<TFDQuery>(m_conexao.get());
        q->SetSQL(QStringLiteral("SELECT * FROM FONTE_STN ") + FiltroDBParam({}, QStringLiteral("where")) +
                  QStringLiteral(" ORDER BY FONTE_STN"));
        if (m_fdb >= 0)
            q->ParamByName(QStringLiteral("DB"), m_fdb);
        q->Open();
        // FindKey below searches by this index field.
        q->SetIndexFieldNames(QStringLiteral("FONTE_STN"));
        m_fonteStn = std::move(q); // kept only once it loaded
    }
    // Only the year 2019 translates the source. An empty source and those of other years come back
    // unchanged.
    if (FONTE_STN.trimmed().isEmpty() || m_regras.Exercicio() != 2019)
        return FONTE_STN;
    // In 2019 the source 1001 is looked up as 1001.0000 and returned in that form. If the
    // catalogue lacks it, the result is empty.
    if (m_fonteStn->FindKey({FONTE_STN + QStringLiteral(".0000")}))
        return m_fonteStn->FieldByName(QStringLiteral("FONTE_STN")).AsString().trimmed();
    return {};
}

std::unique_ptr<TFDQuery> TVerificacoesCadastro::Abrir(TFDConnection &c, const QString &sql,
                                                       const QVariantMap &params) {
    auto q = std::make_unique<TFDQuery>(&c);
    q->SetSQL(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q->ParamByName(it.key(), it.value());
    // Callers need not pass the DB number themselves, and it is bound after their parameters, so
    // the object's own number is the one that counts.
    if (m_fdb >= 0 && sql.contains(QLatin1String(":DB")))
        q->ParamByName(QStringLiteral("DB"), m_fdb);
    q->Open();
    return q;
}

int TVerificacoesCadastro::Semear(int (TSemeaduraCatalogos::*operacao)()) {
    // The seeding writes the court's texts, accents and all, on a session of its own of the same
    // database and user.
    TFDConnection conexao;
    conexao.SetName(QStringLiteral("ConexaoSemeaduraCatalogos"));
    conexao.SetParams(m_conexao->Params());
    // The callback lets the seeding close its own session and the three of this object.
    TSemeaduraCatalogos semeadura({&conexao, UF(), Mexer(), m_fdb, [this, &conexao] {
                                       conexao.Close();
                                       FechaConexoes();
                                   }});
    const int falhas = (semeadura.*operacao)();
    // Copied out because the seeding object ends with this method. If the operation throws, both
    // members keep the results of the previous run.
    m_falhasCatalogos = semeadura.Falhas();
    m_erros = semeadura.Erros();
    return falhas;
}

int TVerificacoesCadastro::ATUALIZA_FONTES() { return Semear(&TSemeaduraCatalogos::AtualizaFontes); }
int TVerificacoesCadastro::ATUALIZA_FONTE_STN() { return Semear(&TSemeaduraCatalogos::AtualizaFonteStn); }
int TVerificacoesCadastro::ATUALIZA_OBJETIVO_META_ODS() {
    return Semear(&TSemeaduraCatalogos::AtualizaObjetivoMetaOds);
}
