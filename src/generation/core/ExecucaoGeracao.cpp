// The generation run: reset, entry checks and corrections, stops, dispatch by type, end and packing.
#include "generation/core/DmArqsBase.h"

#include "foundation/core/Dialogs.h"
#include "foundation/db/FDConnection.h"
#include "foundation/db/TransacaoEscopo.h"
#include "generation/core/AguardeGeracao.h"
#include "generation/core/CompactaArquivos.h"
#include "generation/core/CompactacaoAntecipada.h"
#include "platform/MemoriaLivre.h"
#include "platform/ValueText.h"

#include <algorithm>
#include <optional>

#include <QDate>

namespace {

// A stop of the run after its message: unwinds to Gera_arquivos, which returns false.
struct TParadaGeracao {};

const QString kSolucaoConfig = QStringLiteral("Clique no botão Configurações e informe");

QString Texto(const QVariant &v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace

QString TDmArqsBase::ListaEntidadesSql(QVariantMap &params, const QString &prefixo) const {
    QStringList nomes;
    for (int i = 0; i < m_entidades.size(); ++i) {
        const QString n = prefixo + QString::number(i);
        params.insert(n, m_entidades[i]);
        nomes << u':' + n;
    }
    return nomes.isEmpty() ? QStringLiteral("NULL") : nomes.join(QStringLiteral(", "));
}

bool TDmArqsBase::Gera_arquivos(const QString &Tipo, const QString &UG, const QString &Caminho,
                                const QString &Mes, bool _zipar, bool _ignorarMovContabil,
                                const std::optional<QStringList> &listarq) {
    zipar = _zipar;
    ignorarMovContabil = _ignorarMovContabil && m_perfil.AceitaIgnorarMovContabil;
    FixaLimiarBlocosMapeados();
    // the run's datasets are closed by now, however it ended: what they held goes back to the system
    // (and what the writers shared), the large blocks they left for the next loads too, so a clerk's next
    // run of the sitting starts where this one did rather than on top of them
    struct TDevolve {
        QHash<QString, std::any> &daExecucao;
        ~TDevolve() {
            daExecucao.clear();
            TClientDataSet::ReleaseKeptBlocks();
            DevolveMemoriaLivre();
        }
    } devolve{m_daExecucao};
    try {
        Executa(Tipo, UG, Caminho, Mes,
                m_perfil.AceitaListaArquivos ? listarq : std::optional<QStringList>());
        return true;
    } catch (const TParadaGeracao &) {
        return false;
    } catch (const EAbort &) {
        // A cancelled run ends silently; the file being written is dropped and its previous
        // complete copy stays.
        DescartaArquivoParcial();
        return false;
    } catch (...) {
        DescartaArquivoParcial();
        throw;
    }
}

void TDmArqsBase::Executa(const QString &Tipo, const QString &UG, const QString &Caminho, const QString &Mes,
                          const std::optional<QStringList> &listarq) {
    if (!m_ctx.Conexao)
        throw EZuvError(
            QStringLiteral("A geração de arquivos não tem conexão com o banco de dados contábil."));
    // A type whose writers are not built yet is refused before anything is read or written: an
    // empty archive reported as success would be handed to the court.
    const QStringList tipos = {TiposGeracao::LOA, TiposGeracao::Mensal, TiposGeracao::Folha,
                               TiposGeracao::Balanco};
    const QStringList nomesTipos = {QStringLiteral("PPA - LDO - LOA"), QStringLiteral("BALANCETE MENSAL"),
                                    QStringLiteral("FOLHA DE PAGAMENTO"), QStringLiteral("BALANÇO")};
    if (!tipos.contains(Tipo))
        throw EZuvError(QStringLiteral("Tipo de geração desconhecido: \"%1\".").arg(Tipo));
    if (m_escritores.value(Tipo).isEmpty())
        throw EZuvError(QStringLiteral("A geração dos arquivos de \"%1\" do exercício %2 ainda não está "
                                       "disponível nesta versão do sistema.")
                            .arg(nomesTipos[tipos.indexOf(Tipo)])
                            .arg(m_perfil.Exercicio));
    // A run executes many of its texts again (per entity, per file, per row): each is compiled once.
    TComandosPreparados comandos(m_ctx.Conexao);
    // 1. Reset. The entity list goes into SQL texts, so only integer codes are accepted. The error count
    // starts at zero with the log, so a run stopped by its entry checks never reports the last run's.
    RecriaGerando();
    RecriaLog();
    ErrosGeral = 0;
    m_entidades.clear();
    m_daExecucao.clear();
    QStringList normalizadas;
    for (const QString &parte : UG.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int codigo = parte.trimmed().toInt(&ok);
        if (!ok)
            throw EZuvError(
                QStringLiteral("Entidade inválida na lista de entidades: \"%1\".").arg(parte.trimmed()));
        m_entidades << codigo;
        normalizadas << QString::number(codigo);
    }
    TodasEntidades = normalizadas.join(QStringLiteral(", "));
    // 2. The chosen files, reduced to their codes.
    std::optional<QStringList> codigos;
    if (listarq) {
        codigos = QStringList();
        for (const QString &item : *listarq)
            codigos->append(CodigoDoItem(item));
    }
    // 3.
    TipoArq = Tipo;
    Entidade = m_perfil.EntidadeConsolidada && UG.contains(u',') ? QStringLiteral("CONSOLIDADO") : UG;
    PathTXT = Caminho;
    Cancela = false;
    ListaArq.clear();
    // A run that may pack its files deflates each one while the next is being written; whatever the
    // run's end, the entries go with it.
    struct TFimDaCompactacao {
        std::unique_ptr<TCompactacaoAntecipada> &c;
        ~TFimDaCompactacao() { c.reset(); }
    } fimDaCompactacao{m_antecipada};
    m_antecipada.reset();
    if (zipar)
        m_antecipada = std::make_unique<TCompactacaoAntecipada>();

    // 4-6. Entry checks over every entity of the database, then the revenue-deduction correction.
    VerificacoesEntrada();
    if (m_perfil.CorrigeDeducoesFundeb)
        AtualizaDeducoesFundeb();
    if (CdsLog->RecordCount() > 0) {
        ::ExibeMensagem(m_perfil.MensagemInconsistencias, TMsgDlgType::mtWarning, mbOK);
        if (Progresso())
            Progresso()->MostrarLogErros();
        throw TParadaGeracao();
    }

    // 7. The chosen entities must have their court code.
    QVariantMap p;
    const QString in = ListaEntidadesSql(p, QStringLiteral("E"));
    QStringList semCodigo;
    // every chosen entity needs its type, not only the last one read (none found: no type either)
    bool semTipo = false;
    int escolhidas = 0;
    m_ctx.Conexao->ForEachRow(
        QStringLiteral(
            "SELECT CODAUDESP, EMPRESA, NOME, TIPO FROM TABEMPRESA WHERE EMPRESA IN (%1) ORDER BY EMPRESA")
            .arg(in),
        p, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            if (Texto(r[0]).isEmpty())
                semCodigo << Texto(r[1]);
            ++escolhidas;
            semTipo = semTipo || Texto(r[3]).isEmpty();
        });
    if (!semCodigo.isEmpty() && m_perfil.ParaNaPrimeiraEntidadeSemCodigo) {
        ::ExibeMensagem(QStringLiteral("Código do ZUV para a Unidade Gestora não informado!!!. Entidade: ") +
                            semCodigo.first() + QStringLiteral("\rClique no botão Configurações e informe!!!"),
                        TMsgDlgType::mtWarning, mbOK);
        throw TParadaGeracao();
    }
    if (!semCodigo.isEmpty()) {
        ::ExibeMensagem(
            QStringLiteral("Código do ZUV para a Unidade Gestora não informado!!!\rClique no "
                           "botão Configurações e informe para as seguintes entidades: \r\n\r\n") +
                semCodigo.join(QStringLiteral(", ")),
            TMsgDlgType::mtWarning, mbOK);
        throw TParadaGeracao();
    }
    // The balance also needs every chosen entity's standard unit.
    if (m_perfil.VerificaUnidadePadraoBalanco && TipoArq == TiposGeracao::Balanco) {
        QStringList semUnidade;
        m_ctx.Conexao->ForEachRow(
            QStringLiteral("SELECT COD_UNID, EMPRESA FROM TABEMPRESA WHERE EMPRESA IN (%1) ORDER BY EMPRESA")
                .arg(in),
            p, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                if (Texto(r[0]).isEmpty())
                    semUnidade << Texto(r[1]);
            });
        if (!semUnidade.isEmpty()) {
            ::ExibeMensagem(QStringLiteral("A Unidade Padrão do ZUV para a Unidade Gestora não informado!!!\rClique "
                                           "no botão Configurações e informe para as seguintes entidades: \r\n\r\n") +
                                semUnidade.join(QStringLiteral(", ")),
                            TMsgDlgType::mtWarning, mbOK);
            throw TParadaGeracao();
        }
    }
    // 8.
    DtGeracao = FormataCampoFixo(QStringLiteral("DSBarra"), DateToStr(Hoje()), 8).Texto;
    // 9.
    if (semTipo || escolhidas == 0) {
        ::ExibeMensagem(
            QStringLiteral(
                "Tipo da Unidade Gestora não informado!!!\rClique no botão Configurações e informe!!!"),
            TMsgDlgType::mtWarning, mbOK);
        throw TParadaGeracao();
    }
    // 10. The client record.
    QString mexer, codMun;
    m_ctx.Conexao->ForEachRow(
        QStringLiteral("SELECT FIRST 1 MEXER, COD_MUNIC FROM CADCLI ORDER BY DB"), {},
        [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            mexer = Texto(r[0]);
            codMun = Texto(r[1]);
        });
    if (codMun.isEmpty()) {
        ::ExibeMensagem(
            QStringLiteral(
                "Código do Município não informado!!!\rClique no botão Configurações e informe!!!"),
            TMsgDlgType::mtWarning, mbOK);
        throw TParadaGeracao();
    }
    CodMun = codMun;
    // 11.
    Seq = 1;
    QtdLinha = 0;
    QtdErros = 0;
    ErrosGeral = 0;
    ListaArq.clear();
    // 12. A monthly journal must carry the court sequence on every entry of the month.
    const QString mm = Mes.left(2);
    if ((TipoArq == TiposGeracao::Mensal || TipoArq == TiposGeracao::Folha)) {
        bool ok = false;
        const int mes = mm.toInt(&ok);
        if (!ok || mes < 1 || mes > 12)
            throw EZuvError(QStringLiteral("Mês de referência inválido: \"%1\".").arg(Mes));
        if (TipoArq == TiposGeracao::Mensal && !ignorarMovContabil) {
            QVariantMap pm;
            const QString inUg = ListaEntidadesSql(pm, QStringLiteral("U"));
            pm.insert(QStringLiteral("MES"), mes);
            const QVariant achou = m_ctx.Conexao->ExecSQLScalar(
                QStringLiteral("SELECT FIRST 1 1 FROM CONDIA_TCE WHERE UG IN (%1) AND SEQ_SAGRES IS NULL "
                               "AND EXTRACT(MONTH FROM DATAE) = :MES")
                    .arg(inUg),
                pm);
            if (!achou.isNull()) {
                ::ExibeMensagem(QStringLiteral("É necessário efetuar o acerto do sequencial contábil!!!\r"
                                               "Clique no Botão \"Acerto Seq.Contábil\" e efetue!!!"),
                                TMsgDlgType::mtWarning, mbOK);
                throw TParadaGeracao();
            }
        }
    }
    // 13.
    Exerc = mexer;
    CarregaIntegracaoFolha();
    if (Progresso())
        Progresso()->LimparArquivos();

    // 14-17. The writers of the type.
    if (TipoArq == TiposGeracao::LOA) {
        m_mesTexto = QStringLiteral("00");
        ChamaEscritores(TipoArq, QStringLiteral("00"), codigos);
        // The law documents go with the files of the plan: a list that picks none of them writes no
        // document either, and the run says so as the other types do, keeping the previous archive.
        const auto escritores = m_escritores.value(TipoArq);
        const bool algumArquivo =
            !codigos || std::any_of(codigos->cbegin(), codigos->cend(),
                                    [&](const QString &c) { return escritores.contains(c); });
        if (m_perfil.DocumentosLOA && algumArquivo)
            DocumentosLOA();
    } else if (TipoArq == TiposGeracao::Mensal || TipoArq == TiposGeracao::Folha) {
        m_mesTexto = mm;
        ChamaEscritores(TipoArq, mm, codigos);
    } else if (TipoArq == TiposGeracao::Balanco) {
        const QVariant fechamento = m_ctx.Conexao->ExecSQLScalar(
            QStringLiteral("SELECT FIRST 1 1 FROM CONDIA_TCE WHERE IE IN (33, 34)"));
        if (fechamento.isNull()) {
            ::MostraMensagem(
                QStringLiteral(
                    "O sistema não encontrou os lançamentos de finalização no Diário/Razão.\rPor "
                    "gentileza, efetue os lançamentos de finalização antes de tentar gerar novamente os "
                    "arquivos de balanço."),
                TMsgDlgType::mtWarning, mbOK);
            throw TParadaGeracao();
        }
        QStringList omitidos;
        if (!codigos && m_ctx.EmDepuracao && m_perfil.PerguntaPFREmDepuracao &&
            TemEscritor(TipoArq, QStringLiteral("PFR")) &&
            MensagemConfirma(QStringLiteral("Deseja gerar o PFR?"), TMsgDlgType::mtConfirmation, mbYesNo,
                             mbNo) != mrYes)
            omitidos << QStringLiteral("PFR");
        m_mesTexto = Mes;
        TAguardeGeracao aguarde(
            QStringLiteral("Aguarde...\rEstamos gerando os arquivos e isso pode demorar um pouco."));
        ChamaEscritores(TipoArq, QStringLiteral("00"), codigos, omitidos);
    } else {
        throw EZuvError(QStringLiteral("Tipo de geração desconhecido: \"%1\".").arg(TipoArq));
    }
    // 18.
    Finaliza();
}

void TDmArqsBase::ChamaEscritores(const QString &tipo, const QString &mes,
                                  const std::optional<QStringList> &codigos, const QStringList &omitidos) {
    // The files of one run are read from one view of the database: one transaction (an explicit
    // transaction is a snapshot) holds every read and repair of the writers, so a desk that commits
    // meanwhile shows in none of the files and the run's own repairs are seen by its later reads. A
    // writer's repair is whole by itself (its own savepoint), so when a writer fails or the run is
    // cancelled the repairs made before stay, as they would have outside the run's transaction.
    TTransacaoEscopo instantaneo(*m_ctx.Conexao);
    try {
        ChamaEscritoresDaLista(tipo, mes, codigos, omitidos);
    } catch (...) {
        try {
            instantaneo.Commit();
        } catch (...) {
            // the connection is gone: the engine dropped the transaction with it
        }
        throw;
    }
    instantaneo.Commit();
}

void TDmArqsBase::ChamaEscritoresDaLista(const QString &tipo, const QString &mes,
                                         const std::optional<QStringList> &codigos,
                                         const QStringList &omitidos) {
    const auto escritores = m_escritores.value(tipo);
    if (codigos) {
        for (const QString &codigo : *codigos) {
            auto it = escritores.constFind(codigo);
            if (it != escritores.constEnd())
                (*it)(mes);
        }
        return;
    }
    const QStringList ordem = m_perfil.OrdemSemLista(tipo);
    const auto semLista = m_escritoresSemLista.value(tipo);
    int total = 0;
    for (const QString &codigo : ordem)
        total += escritores.contains(codigo) ? 1 : 0;
    if (Progresso())
        Progresso()->DefinirTotalArquivos(total);
    for (const QString &codigo : ordem) {
        auto it = escritores.constFind(codigo);
        if (it == escritores.constEnd() || omitidos.contains(codigo))
            continue;
        auto proprio = semLista.constFind(codigo);
        (proprio != semLista.constEnd() ? *proprio : *it)(mes);
    }
}

void TDmArqsBase::DocumentosLOA() {
    for (const QString &base : {QStringLiteral("PPA"), QStringLiteral("LDO"), QStringLiteral("LOA")}) {
        AbreArquivo(base + CodMun + Exerc.mid(2, 2) + QStringLiteral(".doc"));
        FechaArquivo(0);
    }
}

bool TDmArqsBase::Compacta(QString &erro, bool comAguarde) {
    // An archive of no file would replace the last good one with nothing.
    if (ListaArq.isEmpty()) {
        erro = NenhumArquivoGerado();
        return false;
    }
    NomeZip =
        QStringLiteral("ZUVGO_") + TipoArq + u'_' + Entidade + u'_' + m_mesTexto + QStringLiteral(".zip");
    std::optional<TAguardeGeracao> aguarde;
    if (comAguarde)
        aguarde.emplace(QStringLiteral("Aguarde...\rCompactando arquivos"));
    return CompactaArquivos(ListaArq, PathTXT + NomeZip, false, &erro, QString(), m_antecipada.get());
}

QString TDmArqsBase::NenhumArquivoGerado() {
    return QStringLiteral("Nenhum arquivo foi gerado!!!\r\nNenhum dos arquivos escolhidos é gerado para "
                          "este tipo de geração.\r\nO arquivo compactado anterior foi mantido.");
}

void TDmArqsBase::Finaliza() {
    QString erro;
    if (ErrosGeral > 0) {
        if (m_perfil.PerguntaCompactarSoComPedido && !zipar)
            return;
        // the development desk packs the files of a run with errors at once, with no wait window
        if (m_perfil.CompactaComErrosEmDesign && zipar &&
            m_ctx.SegundoArgumento.contains(QLatin1String("design")) && !Compacta(erro, false))
            ::ExibeMensagem(erro, TMsgDlgType::mtError, mbOK);
        if (!m_perfil.OfereceCompactarComErros) {
            ::ExibeMensagem(QStringLiteral("Arquivos gerados com Erro!!!"), TMsgDlgType::mtError, mbOK);
            return;
        }
        if (MensagemConfirma(
                QStringLiteral("Arquivos gerados com Erro!!!\r\nDeseja compactar os arquivos mesmo assim?"),
                TMsgDlgType::mtError, mbYesNo, mbYes) == mrYes &&
            (zipar || m_perfil.CompactaComErrosSemPedido) && !Compacta(erro))
            ::ExibeMensagem(erro, TMsgDlgType::mtError, mbOK);
        return;
    }
    if (ListaArq.isEmpty()) {
        ::ExibeMensagem(NenhumArquivoGerado(), TMsgDlgType::mtWarning, mbOK);
        return;
    }
    // The archive is made first, so the message tells what really happened.
    if (zipar && !Compacta(erro)) {
        ::ExibeMensagem(QStringLiteral("Falha ao compactar os arquivos gerados!!!\r\n") + erro +
                            QStringLiteral("\r\nO arquivo compactado anterior foi mantido."),
                        TMsgDlgType::mtError, mbOK);
        return;
    }
    ::ExibeMensagem(QStringLiteral("Arquivos gerados com Sucesso!!!"), TMsgDlgType::mtInformation, mbOK);
}

void TDmArqsBase::VerificacoesEntrada() {
    auto loga = [&](const QString &codigo, const QString &descricao, const QString &problema) {
        GravaLog(codigo, descricao, QStringLiteral("I"), QString(), problema, kSolucaoConfig, 0);
    };
    auto cada = [&](const QString &sql, const std::function<void(QVector<QVariant> &)> &fn) {
        m_ctx.Conexao->ForEachRow(
            sql, {}, [](const QList<TDbColumn> &) {}, fn);
    };
    const QString comOrcamento =
        QStringLiteral("EXISTS (SELECT 1 FROM DESDIS D WHERE D.EMPRESA = E.EMPRESA AND D.EXTRA = 'N')");
    cada(QStringLiteral("SELECT E.EMPRESA, E.NOME FROM TABEMPRESA E WHERE E.CODAUDESP IS NULL AND %1 "
                        "ORDER BY E.EMPRESA")
             .arg(comOrcamento),
         [&](QVector<QVariant> &r) {
             loga(QStringLiteral("I.0001"), QStringLiteral("Código do ZUV Inválido"),
                  QStringLiteral("Código do ZUV não informado para a Unidade Gestora ") + Texto(r[0]) + u'-' +
                      Texto(r[1]));
         });
    cada(QStringLiteral(
             "SELECT E.EMPRESA, E.NOME FROM TABEMPRESA E WHERE E.TIPO IS NULL AND %1 ORDER BY E.EMPRESA")
             .arg(comOrcamento),
         [&](QVector<QVariant> &r) {
             loga(QStringLiteral("I.0002"), QStringLiteral("Tipo do Orgão Inválido"),
                  QStringLiteral("Tipo do Orgão (tabela ZUV) não informado para a Unidade Gestora ") +
                      Texto(r[0]) + u'-' + Texto(r[1]));
         });
    // The plan actions of the unit: the 2026 table by its key, or the earlier one by power, organ, unit.
    const QString acoes =
        m_perfil.AcoesPlanoAnteriores ? QStringLiteral("PPA_ACOES") : QStringLiteral("PLA_PPAACOES");
    const QString daUnidade =
        m_perfil.AcoesPlanoAnteriores
            ? QStringLiteral("A.PODER = U.PODER AND A.ORGAO = U.ORGAO AND A.UNIDADE = U.UNIDADE")
            : QStringLiteral("A.FK_TABUNIDADE = U.PK_TABUNIDADE");
    // Each half lists a unit once, or once for every type of the entities that use it.
    const QString distintas = m_perfil.UnidadesSemCodigoPorTipoDaEntidade
                                  ? QStringLiteral("U.CODLO, U.NOME, E.TIPO")
                                  : QStringLiteral("U.PK_TABUNIDADE, U.CODLO, U.NOME");
    // The rows reach their entities where the entity's type is listed, and on the 2026 plan table; the
    // earlier tables' units listed once each are reported whatever entity their rows name.
    const bool comEntidade = m_perfil.UnidadesSemCodigoPorTipoDaEntidade || !m_perfil.AcoesPlanoAnteriores;
    const QString entidadeDaDotacao =
        comEntidade ? QStringLiteral("JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA ") : QString();
    const QString entidadeDaAcao =
        comEntidade ? QStringLiteral("JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA ") : QString();
    cada(
        QStringLiteral(
            "SELECT X.CODLO, X.NOME FROM (SELECT DISTINCT %3 FROM TABUNIDADE U "
            "JOIN DESDIS D ON D.PODER = U.PODER AND D.ORGAO = U.ORGAO AND D.UNIDADE = U.UNIDADE AND D.EXTRA "
            "= 'N' "
            "%4"
            "WHERE U.CODAUDESP IS NULL AND NOT EXISTS (SELECT 1 FROM %1 A "
            "WHERE %2)) X "
            "UNION ALL "
            "SELECT Y.CODLO, Y.NOME FROM (SELECT DISTINCT %3 FROM %1 "
            "A "
            "JOIN TABUNIDADE U ON %2 %5"
            "WHERE U.CODAUDESP IS NULL) Y")
            .arg(acoes, daUnidade, distintas, entidadeDaDotacao, entidadeDaAcao),
        [&](QVector<QVariant> &r) {
            loga(QStringLiteral("I.0003"), QStringLiteral("Código do ZUV Inválido"),
                 QStringLiteral("Código do ZUV não informado para a Unidade Executora ") + Texto(r[0]) +
                     u'-' + Texto(r[1]));
        });
    VerificacoesAdicionais();
}

void TDmArqsBase::VerificacoesAdicionais() {
    if (m_perfil.VerificaDeducoesFundeb)
        VerificaDeducoesFundeb();
}

void TDmArqsBase::VerificaDeducoesFundeb() {
    // A code whose first character is empty or blank (by the database's padded comparison): an empty or
    // blank code, and one that begins with a blank.
    const QVariant semCodigo = m_ctx.Conexao->ExecSQLScalar(
        QStringLiteral("SELECT FIRST 1 1 FROM RECORC_DEDUCOES R WHERE R.COD_TCE IS NULL OR "
                       "SUBSTRING(R.COD_TCE FROM 1 FOR 1) = ''"));
    if (!semCodigo.isNull())
        GravaLog(QStringLiteral("I.0004"), QStringLiteral("Deduções do Fundeb"), QStringLiteral("I"),
                 QString(), QStringLiteral("Existem Códigos de Receita do Fundeb a Correlacionar"),
                 kSolucaoConfig, 0);
}

void TDmArqsBase::AtualizaDeducoesFundeb() {
    // The court code 9dddd.dd.d.d from the digits of the revenue code; the final point falls beyond 12
    // characters.
    const QString codigo = QStringLiteral("(SELECT SUBSTRING('9' || SUBSTRING(P.NUMERO FROM 1 FOR 4) || '.' "
                                          "|| SUBSTRING(P.NUMERO FROM 5 FOR 2) || '.' "
                                          "|| SUBSTRING(P.NUMERO FROM 7 FOR 1) || '.' || SUBSTRING(P.NUMERO "
                                          "FROM 8 FOR 1) || '.' FROM 1 FOR 12) "
                                          "FROM PEGA_NUMERO(R.CODRE) P ROWS 1)");
    // Both columns are repaired together or not at all.
    TTransacaoEscopo transacao(*m_ctx.Conexao);
    qry1->SetSQL(QStringLiteral("UPDATE RECORC_DEDUCOES R SET R.COD_TCE = %1 "
                                "WHERE COALESCE(R.COD_TCE, '') IS DISTINCT FROM %1")
                     .arg(codigo));
    qry1->ExecSQL();
    qry1->SetSQL(QStringLiteral(
        "UPDATE RECORC_DEDUCOES R SET R.NOMRE_TCE = (SELECT FIRST 1 T.NOMREC FROM RECTAB T "
        "WHERE T.CODRE = R.CODRE_REF AND T.DB = R.DB) WHERE R.NOMRE_TCE IS NULL OR R.NOMRE_TCE = ''"));
    qry1->ExecSQL();
    transacao.Commit();
}
