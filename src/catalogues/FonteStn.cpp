// The national-treasury source codes: the edition of the exercise, written when the table is not
// at it yet. Probe, normalising, purge and the rows are one transaction: a refused row undoes it all,
// so a later run finds the table as it was and tries again.
#include "catalogues/GravadoresCatalogo.h"
#include "catalogues/RoteiroCatalogo.h"
#include "catalogues/SemeaduraCatalogos.h"
#include "foundation/db/FDConnection.h"
#include "foundation/db/TransacaoEscopo.h"
#include "platform/ValueText.h"

#include <exception>

namespace {
// Every table that holds a treasury code; a code one of them still uses is never purged.
const char *const kUsoPorCodigo[] = {"PPA_ACOES", "DESCON_DETALHE", "DESDIS",          "DESORC", "RECDIS",
                                     "RECORC",    "EXTRA",          "CADCONV_DETALHE", "DESPES"};
const char *const kUsoPorChave[] = {"PLA_PPAACOESDET", "EP_DOTACAO", "PLA_PPARECEITA"};

QString Expurgo(bool comReceitaPlano, const QString &filtro) {
    QString sql = QStringLiteral("DELETE FROM FONTE_STN A WHERE 1 = 1");
    for (const char *t : kUsoPorCodigo)
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 X WHERE X.FONTE_STN = A.FONTE_STN)")
                   .arg(QLatin1String(t));
    for (const char *t : kUsoPorChave) {
        if (!comReceitaPlano && QLatin1String(t) == QLatin1String("PLA_PPARECEITA"))
            continue;
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 X WHERE X.FK_FONTE_STN = A.PK_FONTE_STN)")
                   .arg(QLatin1String(t));
    }
    return sql + filtro;
}

QString Marcador(int exercicio) {
    switch (exercicio) {
    case 2019:
        return QStringLiteral("1.941.0000");
    case 2020:
        return QStringLiteral("1.214.2100");
    case 2021:
        return QStringLiteral("1.129.0040");
    case 2022:
        return QStringLiteral("9.715");
    case 2023:
        return QStringLiteral("9.605");
    case 2024:
        return QStringLiteral("9.720");
    case 2025:
        return QStringLiteral("9.762");
    default:
        return QStringLiteral("9.863");
    }
}
} // namespace

void TSemeaduraCatalogos::AtualizaFonteStnSemFechar(bool seguirSeRecusada) {
    const int exercicio = StrToInt(m_ctx.Mexer.trimmed());
    if (exercicio < 2019)
        return;
    TFDConnection &c = *m_ctx.Conexao;
    TGravadoresCatalogo g(c, m_ctx.FDB, EntidadeNova(), {});
    g.SetEstrito(true);
    const QVariantMap db = g.ParamsDB();
    const QString curtosWhere =
        QStringLiteral(" WHERE substring(fonte_stn from 10 for 1) = ''") + g.Filtro("AND");
    auto temCurtos = [&] {
        return c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM FONTE_STN") + curtosWhere, db)
                   .toLongLong() > 0;
    };

    TTransacaoEscopo tx(c);
    TComandosPreparados comandos(&c);
    const QString marcador = Marcador(exercicio);
    bool atualizar = false;
    if (exercicio == 2019)
        atualizar = temCurtos() || g.Existe(QStringLiteral("FONTE_STN"), marcador);
    else if (exercicio <= 2021)
        atualizar = temCurtos() || !g.Existe(QStringLiteral("FONTE_STN"), marcador);
    else
        atualizar = !g.Existe(QStringLiteral("FONTE_STN"), marcador);
    if (!atualizar)
        return;

    if (exercicio <= 2021) {
        if (temCurtos())
            c.ExecSQL(QStringLiteral("UPDATE FONTE_STN SET FONTE_STN = FONTE_STN||'.0000'") + curtosWhere,
                      db);
        if (exercicio == 2019) {
            QVariantMap p = db;
            p.insert(QStringLiteral("C"), marcador);
            c.ExecSQL(QStringLiteral("DELETE FROM FONTE_STN WHERE FONTE_STN = :C") + g.Filtro("AND"), p);
        }
    } else if (exercicio == 2023) {
        c.ExecSQL(Expurgo(false, g.Filtro("AND", "A.")), db);
    } else if (exercicio >= 2024) {
        // A purge the database refuses does not keep the edition from being written.
        TTransacaoEscopo ponto(c, TPontoSalvamento::Sim);
        try {
            c.ExecSQL(Expurgo(true, g.Filtro("AND", "A.")), db);
            ponto.Commit();
        } catch (const std::exception &) {
            ponto.Rollback();
        }
    }

    const QString arquivo =
        exercicio >= 2024 ? QStringLiteral("stn/2024.txt") : QStringLiteral("stn/%1.txt").arg(exercicio);
    const TRoteiroCatalogo edicao = TRoteiroCatalogo::Carregar(arquivo);
    try {
        GravarEdicaoStn(edicao, exercicio, g);
        tx.Commit();
    } catch (const std::exception &e) {
        if (!seguirSeRecusada)
            throw;
        // The edition is undone and reported; the state's own catalogues follow all the same.
        tx.Rollback();
        FalhaDeBloco(kPrefixoFontes + QString::fromUtf8(e.what()));
    }
}

void TSemeaduraCatalogos::GravarEdicaoStn(const TRoteiroCatalogo &edicao, int exercicio,
                                          TGravadoresCatalogo &g) {
    edicao.ParaCadaLinha(exercicio, [&](const QString &, const TInstrucaoRoteiro &i) {
        const QString codigo = i.Campos.value(0).Texto;
        const TCampoRoteiro nome = i.Campos.value(1);
        QList<QPair<QString, std::optional<QVariant>>> colunas;
        colunas.append(
            {QStringLiteral("NOME"), nome.Ausente ? std::nullopt : std::optional<QVariant>(nome.Texto)});
        const TCampoRoteiro funcao = i.Campos.value(2);
        if (!funcao.Ausente && !funcao.Texto.trimmed().isEmpty())
            colunas.append({QStringLiteral("FUNCAO"), QVariant(funcao.Texto)});
        // Strict writer: a refused row leaves through the transaction, which undoes the edition.
        g.Gravar(QStringLiteral("FONTE_STN"), {{QStringLiteral("FONTE_STN"), codigo}}, colunas);
    });
}
