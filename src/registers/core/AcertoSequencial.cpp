/*
 * Renumbers the court sequence (seq_sagres) of one entity's journal for one month. Executar drives
 * it: after validation, one transaction covers finding the base, listing the entries, checking
 * that the new numbers are free, logging, numbering and a final test before the commit. An entry
 * is a group of rows with the same ug, ie, date, event and key, and its rows share one number.
 * There are two ways to write: a cached dataset sent in batches, or one update per entry. Filtro
 * supplies the journal queries with their common parameters and needs m_db, which Executar sets
 * first.
 */
#include "registers/core/AcertoSequencial.h"

#include "foundation/core/Dialogs.h"
#include "foundation/db/FDQuery.h"
#include "registers/core/ConfigRegistros.h"
#include "foundation/db/TransacaoEscopo.h"

#include <QHash>
#include <algorithm>
#include <limits>

namespace {

void SemColunas(const QList<TDbColumn> &) {}

const QString kCrLf = QStringLiteral("\r\n");

// Entities of these types keep no court journal of their own.
const char *kTiposExcluidos = "3,10,11";

// The server compares texts without trailing blanks; the in-memory match does the same.
QString SemBrancosFinais(const QString &s) {
    // Only blanks are cut, not tabs: "AB  " becomes "AB", and a text of nothing but blanks becomes
    // empty.
    int n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

// Joins the five grouping fields into one hash key. The separator keeps different splits apart: ug
// 1 with ie 12 and ug 11 with ie 2 would both start with 112 without it. Lancamentos and
// NumerarOtimizado must select these fields with the same substitutions, or an entry finds no
// rows.
QString Chave(const QVariant &ug, const QVariant &ie, const QVariant &data, const QVariant &evento,
              const QVariant &chave) {
    const QChar sep(0x1f);
    return ug.toString() + sep + ie.toString() + sep + data.toDate().toString(Qt::ISODate) + sep +
           SemBrancosFinais(evento.toString()) + sep + SemBrancosFinais(chave.toString());
}

// Year and month as one comparable number: December 2023 gives 202312 and January 2024 gives
// 202401, so the order holds across years.
int Ano(const QDate &d) {
    return d.year() * 100 + d.month();
}

} // namespace

// existeMovimento may be empty: Executar tests it before the call and otherwise reports simply
// that there are no entries.
TAcertoSequencial::TAcertoSequencial(TFDConnection &conexao, TExisteMovimento existeMovimento,
                                     QString nomePrograma)
    : m_c(conexao), m_existeMovimento(std::move(existeMovimento)), m_nomePrograma(std::move(nomePrograma)) {}

QString TAcertoSequencial::MensagemSucesso() {
    return QStringLiteral("Acerto de Sequencial do Lançamento efetuado com sucesso!!!");
}

QString TAcertoSequencial::MensagemTravado(const QDate &travaDiario) {
    return QStringLiteral("Não é possivel acertar a numeração do lançamentos do diario, pois o mesmo esta "
                          "travado até ") +
           travaDiario.toString(QStringLiteral("dd/MM/yyyy"));
}

// Used when the movement test says yes but Lancamentos brought nothing, for instance because the
// entity's type is excluded.
QString TAcertoSequencial::MensagemTipoInvalido() const {
    return QStringLiteral("Não é possível efetuar o acerto da sequência contábil no Diário pois a entidade "
                          "selecionada está com o TIPO inválido em seu cadastro ou não existe lançamento no "
                          "Diário/Razão para a entidade selecionada. ") +
           QChar(u'\r') +
           QStringLiteral(
               "Solução 1 - Verifique no cadastro de entidades (Menu \"Cadastros auxiliares > 13 - "
               "Entidades contábeis\" no módulo ") +
           m_nomePrograma.toUpper() +
           QStringLiteral(" e informe corretamente o TIPO, de acordo com a entidade.") + QChar(u'\r') +
           QStringLiteral(
               "Solução 2 - Verifique se os lançamentos de rotina do Diário/Razão foram feitos para "
               "a entidade e mês em questão.");
}

QString TAcertoSequencial::MensagemSemLancamentos() {
    return QStringLiteral("Não houve lançamentos para a entidade no mês selecionado. Portanto, não há "
                          "necessidade de fazer esta rotina");
}

// codMin and codMax must be read before the renumbering; blank means that the month had no rows.
// The user's number goes in as typed.
QString TAcertoSequencial::TextoAuditoria(const TPedidoAcerto &p, const QString &codMin,
                                          const QString &codMax) {
    return QStringLiteral("Renumerou o Sequencial de controle do TORVIM. ") + kCrLf + kCrLf +
           QStringLiteral("Entidade: ") + p.TextoEntidade + kCrLf + QStringLiteral("Mês: ") + p.TextoMes +
           kCrLf + QStringLiteral("Sequencial inicial antes: ") + codMin + kCrLf +
           QStringLiteral("Sequencial final antes: ") + codMax + kCrLf +
           QStringLiteral("Sequencial informado pelo usuário: ") + p.UltimoSequencial;
}

// Callers add further parameters to their own copy of the map. UG and MES are converted without a
// test, so Validar has to come first.
QVariantMap TAcertoSequencial::Filtro(const TPedidoAcerto &p) const {
    return {{QStringLiteral("DB"), m_db},
            {QStringLiteral("UG"), p.Ug.trimmed().toInt()},
            {QStringLiteral("MES"), p.Mes.toInt()}};
}

// Checks month, entity, typed number and the journal's locks in that order, and stops with a
// message at the first failure. It writes nothing. Base and Filtro convert the same texts without
// testing them and so depend on it.
bool TAcertoSequencial::Validar(const TPedidoAcerto &p) {
    if (p.Mes.trimmed().isEmpty()) {
        ExibeMensagem(QStringLiteral("Informe o Mês!!!"), TMsgDlgType::mtWarning, mbOK);
        return false;
    }
    bool numero = false;
    p.Ug.trimmed().toInt(&numero);
    if (!numero) {
        ExibeMensagem(QStringLiteral("Informe a Entidade!!!"), TMsgDlgType::mtWarning, mbOK);
        return false;
    }
    // A typed number the journal's numbering cannot keep would be read as none and restart the month
    // from zero.
    if (const QString ultimo = p.UltimoSequencial.trimmed(); !ultimo.isEmpty()) {
        bool ok = false;
        const int n = ultimo.toInt(&ok);
        if (!ok || n < 0) {
            ExibeMensagem(QStringLiteral("'%1' não é um número válido para o Sequencial do Mês anterior.").arg(ultimo),
                          TMsgDlgType::mtWarning, mbOK);
            return false;
        }
    }
    // Both dates stay invalid when no row matches, so an unknown entity gets the same refusal as
    // one whose trava is null.
    QDate trava, travaDiario;
    m_c.ForEachRow(QStringLiteral("select trava, travadiario from tabempresa where empresa = :UG"),
                   {{QStringLiteral("UG"), p.Ug.trimmed().toInt()}}, SemColunas, [&](QVector<QVariant> &r) {
                       trava = r.value(0).toDate();
                       travaDiario = r.value(1).toDate();
                   });
    // MEXER is used as the year of the chosen month: 2024 with month 5 makes 202405.
    const QVariant mexer = m_c.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 MEXER FROM CADCLI"));
    const int ano = mexer.toString().trimmed().toInt();
    // Year and month together: a lock of another exercise is not taken for a month of this one.
    const int escolhido = ano * 100 + p.Mes.toInt();
    if (!trava.isValid()) {
        ExibeMensagem(QStringLiteral("Diário Razão não lançado para a Entidade"), TMsgDlgType::mtWarning,
                      mbOK);
        return false;
    }
    // trava must reach the chosen month: a trava in March 2024 (202403) is below 202405, so May is
    // refused.
    if (Ano(trava) < escolhido) {
        ExibeMensagem(QStringLiteral("Diário Razão não Lançado para o Mês"), TMsgDlgType::mtWarning, mbOK);
        return false;
    }
    if (travaDiario.isValid() && Ano(travaDiario) > escolhido) {
        ExibeMensagem(MensagemTravado(travaDiario), TMsgDlgType::mtWarning, mbOK);
        return false;
    }
    return true;
}

// Gives the number that comes just before the month's first one. January starts from 0 whatever
// was typed; in other months a typed number wins, and without one the highest number of the
// earlier months counts. If those end at 120, this month begins at 121. With no earlier rows max
// is null and the base is 0.
int TAcertoSequencial::Base(const TPedidoAcerto &p) {
    if (p.Mes.toInt() <= 1)
        return 0;
    if (!p.UltimoSequencial.trimmed().isEmpty())
        return p.UltimoSequencial.trimmed().toInt();
    // The highest number of the entity's earlier months: a month without entries must not restart
    // the numbering.
    const QVariant max = m_c.ExecSQLScalar(
        QStringLiteral(
            "select max(coalesce(seq_sagres,0)) as Cod from condia_tce where db = :DB and ug = :UG "
            "and extract(month from datae) < :MES"),
        Filtro(p));
    return max.isNull() ? 0 : max.toInt();
}

// Must run before the numbering, because it reads the range that the text calls "antes". It shares
// the numbering's transaction, so a run that fails does not commit this record either.
void TAcertoSequencial::GravarAuditoria(const TPedidoAcerto &p) {
    QString codMin, codMax;
    m_c.ForEachRow(QStringLiteral("select min(coalesce(seq_sagres,0)) as CODMIN, max(coalesce(seq_sagres,0)) "
                                  "as CODMAX from condia_tce where db = :DB and ug = :UG and "
                                  "extract(month from datae) = :MES"),
                   Filtro(p), SemColunas, [&](QVector<QVariant> &r) {
                       // The aggregates return a row even for an empty month, then with nulls,
                       // which become blank texts.
                       codMin = r.value(0).isNull() ? QString() : QString::number(r.value(0).toLongLong());
                       codMax = r.value(1).isNull() ? QString() : QString::number(r.value(1).toLongLong());
                   });
    m_c.ExecSQL(QStringLiteral("INSERT INTO LOG_DB (USUARIO, ACAO, LOG) VALUES (:USUARIO, :ACAO, :LOG)"),
                {{QStringLiteral("USUARIO"), p.Usuario.left(30)},
                 {QStringLiteral("ACAO"), QStringLiteral("EXECUTOU")},
                 {QStringLiteral("LOG"), TextoAuditoria(p, codMin, codMax)}});
}

// Lists the month's entries in the order in which they are numbered. Grouping folds rows with the
// same five values into one entry; ie 0 counts as 1, and a null event or key as NC. An excluded or
// null type, or no matching tabempresa row, gives an empty list, which Executar treats as a month
// without entries.
QVector<TLancamentoDiario> TAcertoSequencial::Lancamentos(const TPedidoAcerto &p) {
    QVector<TLancamentoDiario> lista;
    m_c.ForEachRow(
        QStringLiteral("SELECT a.ug, case when a.ie = 0 then 1 else a.ie end as ie, a.datae, "
                       "coalesce(a.evento,'NC') as evento, coalesce(a.chave,'NC') as chave "
                       "from condia_tce a inner join tabempresa b on b.empresa = a.ug and a.db = b.db "
                       "where a.db = :DB and a.ug = :UG and b.tipo not in (%1) "
                       "and extract(month from a.datae) = :MES "
                       "group by 1,2,3,4,5 order by 1,2,3,4,5")
            .arg(QLatin1String(kTiposExcluidos)),
        Filtro(p), SemColunas, [&](QVector<QVariant> &r) {
            lista.append({r.value(0), r.value(1), r.value(2), r.value(3), r.value(4)});
        });
    return lista;
}

// Executar sets S only for the optimized way, before its transaction opens. Once past the
// validation it sets N on success, refusal and failure alike.
void TAcertoSequencial::Contexto(bool liberar) {
    m_c.ExecSQL(liberar ? QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('TRAVADIARIO', 'S')")
                        : QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('TRAVADIARIO', 'N')"));
}

// Loads the month's rows once, maps each entry to its row positions and changes seq_sagres through
// cached updates. With base 120, an entry of three rows gets 121 on all three and the next entry
// gets 122. An entry without rows in the map uses up no number.
void TAcertoSequencial::NumerarOtimizado(const TPedidoAcerto &p,
                                         const QVector<TLancamentoDiario> &lancamentos, int base,
                                         const TProgresso &progresso) {
    TFDQuery q(&m_c);
    q.SetName(QStringLiteral("QCondia_tce"));
    q.SetCachedUpdates(true);
    q.SetUpdateTableName(QStringLiteral("CONDIA_TCE"));
    q.SetSQL(
        QStringLiteral("SELECT a.ug, case when a.ie = 0 then 1 else a.ie end as ie, a.datae, "
                       "coalesce(a.evento,'NC') as evento, coalesce(a.chave,'NC') as chave, a.seq_sagres, "
                       "a.pk_condia_tce from condia_tce a where a.db = :DB and a.ug = :UG "
                       "and extract(month from a.datae) = :MES order by 1,2,3,4,5"));
    const QVariantMap filtro = Filtro(p);
    for (auto it = filtro.cbegin(); it != filtro.cend(); ++it)
        q.SetParam(it.key(), it.value());
    q.Open();
    // Only the sequence is written back, by the row's key.
    for (int i = 0; i < q.FieldCount(); ++i) {
        TField f = q.Fields(i);
        const QString nome = f.FieldName().toUpper();
        // Flag 0 keeps the substituted values (ie 1 for 0, NC for null) out of the update, so they
        // do not replace what the table stores.
        f.SetProviderFlags(nome == QLatin1String("PK_CONDIA_TCE") ? (pfInUpdate | pfInWhere | pfInKey)
                           : nome == QLatin1String("SEQ_SAGRES")  ? pfInUpdate
                                                                  : 0);
    }

    // The rows of each entry, by position: one pass instead of a search per entry.
    QHash<QString, QVector<int>> linhas;
    const int iUg = q.FieldIndex(QStringLiteral("UG")), iIe = q.FieldIndex(QStringLiteral("IE")),
              iData = q.FieldIndex(QStringLiteral("DATAE")), iEv = q.FieldIndex(QStringLiteral("EVENTO")),
              iCh = q.FieldIndex(QStringLiteral("CHAVE"));
    // Reads each row by its id without moving the cursor. Record numbers count from 1, hence pos +
    // 1. They stay valid during the numbering because SEQ_SAGRES is not one of the sort columns.
    for (int pos = 0; pos < q.RecordCount(); ++pos) {
        const int id = q.ViewRowId(pos);
        linhas[Chave(q.RowValue(id, iUg), q.RowValue(id, iIe), q.RowValue(id, iData), q.RowValue(id, iEv),
                     q.RowValue(id, iCh))]
            .append(pos + 1);
    }

    // Counted here: asking the dataset for its change count after every row costs a pass over the log.
    int pendentes = 0;
    // Sends the pending rows. A positive result means refused rows and throws, which leaves
    // Executar's transaction before the commit.
    auto aplicar = [&q, &pendentes] {
        if (pendentes > 0 && q.ApplyUpdates(-1) > 0)
            throw EZuvError(QStringLiteral("O banco de dados recusou a numeração de lançamentos do Diário."));
        pendentes = 0;
    };

    TField seq = q.FieldByName(QStringLiteral("SEQ_SAGRES"));
    int ultimo = base;
    int posicao = 0;
    q.DisableControls();
    for (const TLancamentoDiario &l : lancamentos) {
        const auto it = linhas.constFind(Chave(l.Ug, l.Ie, l.DataE, l.Evento, l.Chave));
        if (it != linhas.cend()) {
            const int candidato = ultimo + 1;
            for (int recNo : *it) {
                q.SetRecNo(recNo);
                // Rows that already hold the right number are skipped, so repeating the run with
                // the same base and rows sends no updates.
                if (seq.IsNull() || seq.AsInteger() != candidato) {
                    q.Edit();
                    seq.SetAsInteger(candidato);
                    q.Post();
                    if (++pendentes == TamanhoLote)
                        aplicar();
                }
            }
            ultimo = candidato;
        }
        // Counts entries, not rows, and includes those without rows, so the last call reports the
        // full total.
        if (progresso)
            progresso(++posicao, int(lancamentos.size()));
    }
    // Sends the rows left over from the last incomplete batch; without this they would stay in
    // memory only.
    aplicar();
    q.EnableControls();
}

// Numbers each entry with one update, the first with base + 1. The where clause repeats the
// substitutions made in Lancamentos; if the two differed, an entry would miss its rows. "is
// distinct from" skips rows that are already right and, unlike <>, also matches rows whose number
// is null.
void TAcertoSequencial::NumerarPorComando(const TPedidoAcerto &p,
                                          const QVector<TLancamentoDiario> &lancamentos, int base,
                                          const TProgresso &progresso) {
    QVariantMap params = Filtro(p);
    int numero = base;
    int posicao = 0;
    // one statement for every entry, compiled once
    TComandosPreparados preparados(&m_c, std::max(m_c.StatementCache(), 1));
    for (const TLancamentoDiario &l : lancamentos) {
        params.insert(QStringLiteral("SEQ"), ++numero);
        params.insert(QStringLiteral("IE"), l.Ie);
        params.insert(QStringLiteral("DATAE"), l.DataE);
        params.insert(QStringLiteral("EVENTO"), l.Evento);
        params.insert(QStringLiteral("CHAVE"), l.Chave);
        m_c.ExecSQL(
            QStringLiteral("update condia_tce A set A.seq_sagres = :SEQ where A.db = :DB and A.ug = :UG "
                           "and extract(month from A.datae) = :MES "
                           "and (case when A.ie = 0 then 1 else A.ie end) = :IE and A.datae = :DATAE "
                           "and coalesce(A.evento,'NC') = :EVENTO and coalesce(A.chave,'NC') = :CHAVE "
                           "and A.seq_sagres is distinct from :SEQ"),
            params);
        if (progresso)
            progresso(++posicao, int(lancamentos.size()));
    }
}

// Names the entity's other months that hold a number from primeiro to ultimo, both included. The
// month itself is left out because its numbers are about to be replaced. An empty list means that
// the range is free.
QStringList TAcertoSequencial::MesesComNumeros(const TPedidoAcerto &p, int primeiro, int ultimo) {
    QVariantMap params = Filtro(p);
    params.insert(QStringLiteral("DE"), primeiro);
    params.insert(QStringLiteral("ATE"), ultimo);
    QStringList meses;
    m_c.ForEachRow(QStringLiteral("select distinct extract(month from datae) from condia_tce where db = :DB "
                                  "and ug = :UG and extract(month from datae) <> :MES "
                                  "and seq_sagres between :DE and :ATE order by 1"),
                   params, SemColunas, [&](QVector<QVariant> &r) {
                       const int mes = r.value(0).toInt();
                       meses << NomeMes(mes);
                   });
    return meses;
}

// Gives 3 as "03 - MARÇO". Outside 1 to 12 only the number comes back, which also keeps the array
// index in range.
QString TAcertoSequencial::NomeMes(int mes) {
    static const char *const nomes[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                        "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    if (mes < 1 || mes > 12)
        return QString::number(mes);
    return QStringLiteral("%1 - %2").arg(mes, 2, 10, QLatin1Char('0')).arg(QString::fromUtf8(nomes[mes - 1]));
}

// Three months read "01 - JANEIRO, 02 - FEVEREIRO e 03 - MARÇO". The list appears twice: as the
// months in conflict and as those to renumber first.
QString TAcertoSequencial::MensagemNumerosEmUso(int primeiro, int ultimo, const QStringList &meses) {
    QString lista = meses.value(0);
    for (int i = 1; i < meses.size(); ++i)
        lista += (i == meses.size() - 1 ? QStringLiteral(" e ") : QStringLiteral(", ")) + meses[i];
    return QStringLiteral("O acerto não foi feito: o mês receberia os sequenciais %1 a %2, e parte deles já "
                          "numera lançamentos da entidade em %3.")
               .arg(primeiro)
               .arg(ultimo)
               .arg(lista) +
           QChar(u'\r') +
           QStringLiteral("Efetue primeiro o acerto do sequencial contábil de %1 (ou informe o sequencial do "
                          "mês anterior).")
               .arg(lista);
}

// Takes 64-bit values because the range it reports goes past the int limit.
QString TAcertoSequencial::MensagemAlemDoMaior(qint64 primeiro, qint64 ultimo) {
    return QStringLiteral("O acerto não foi feito: o mês receberia os sequenciais %1 a %2, e o sequencial "
                          "contábil não passa de %3.")
               .arg(primeiro)
               .arg(ultimo)
               .arg(std::numeric_limits<int>::max()) +
           QChar(u'\r') + QStringLiteral("Informe um sequencial do mês anterior menor.");
}

// Runs inside the transaction after the numbering: a row of the month that still has no number
// throws, so nothing is committed.
void TAcertoSequencial::ConferirNumeracao(const TPedidoAcerto &p) {
    const int semNumero =
        m_c.ExecSQLScalar(QStringLiteral("select count(*) from condia_tce where db = :DB and ug = :UG and "
                                         "extract(month from datae) = :MES and seq_sagres is null"),
                          Filtro(p))
            .toInt();
    if (semNumero > 0)
        throw EZuvError(
            QStringLiteral("O acerto não foi concluído: %1 linha(s) do Diário do mês ficaram sem o "
                           "sequencial contábil.")
                .arg(semNumero));
}

// Returns Recusado when validation or the number range stops the run, Falhou after a caught
// exception, Concluido after a numbering and SemLancamentos for a month without entries. Messages
// about the outcome wait until the transaction scope has closed, so an open dialog does not hold
// it.
TResultadoAcerto TAcertoSequencial::Executar(const TPedidoAcerto &p, const TProgresso &progresso) {
    m_db = TConfigRegistros::EntidadeCliente(m_c);
    if (!Validar(p))
        return TResultadoAcerto::Recusado;

    bool haLancamentos = false;
    QString emUso; // the numbers the month would take are held by other months: nothing is done
    try {
        if (p.Otimizado)
            Contexto(true);
        // Runs once; the loop exists so that break can leave without the Commit and still reach
        // Contexto(false) below. transacao is declared after comandos and is therefore destroyed
        // before it.
        do {
            // one keyed statement per entry, or one per batch of changed rows: each compiled once
            TComandosPreparados comandos(&m_c);
            TTransacaoEscopo transacao(m_c);
            const int base = Base(p);
            const QVector<TLancamentoDiario> lancamentos = Lancamentos(p);
            haLancamentos = !lancamentos.isEmpty();
            // A court number is never given twice within the entity: the month's entries take
            // base + 1 to base + their count, none of which another month may hold already.
            if (haLancamentos) {
                // The journal keeps its numbers as INTEGER: a month carried past the largest one would
                // wrap round to negative numbers.
                const qint64 ultimoLongo = qint64(base) + lancamentos.size();
                if (ultimoLongo > std::numeric_limits<int>::max()) {
                    emUso = MensagemAlemDoMaior(qint64(base) + 1, ultimoLongo);
                    break;
                }
                const int ultimo = int(ultimoLongo);
                // With base 120 and 30 entries the range is 121 to 150; a single one of these
                // numbers in another month stops the run.
                const QStringList meses = MesesComNumeros(p, base + 1, ultimo);
                if (!meses.isEmpty()) {
                    emUso = MensagemNumerosEmUso(base + 1, ultimo, meses);
                    break;
                }
            }
            // The same condition under which Base takes the typed number, so only runs that start
            // from the user's number are logged.
            if (p.Mes.toInt() > 1 && !p.UltimoSequencial.trimmed().isEmpty())
                GravarAuditoria(p);
            if (haLancamentos) {
                if (p.Otimizado)
                    NumerarOtimizado(p, lancamentos, base, progresso);
                else
                    NumerarPorComando(p, lancamentos, base, progresso);
                ConferirNumeracao(p);
            }
            // Also reached when there are no entries, so an audit record written above is kept.
            transacao.Commit();
        } while (false);
        Contexto(false);
    } catch (const std::exception &e) {
        try {
            Contexto(false);
        } catch (...) {
            // The session is gone with the connection; so is its context.
        }
        // EZuvError carries its text in Message(); for other exceptions what() is read as UTF-8.
        const auto *z = dynamic_cast<const EZuvError *>(&e);
        ExibeMensagem(QStringLiteral("Erro ao efetuar o acerto do sequencial contábil: ") +
                          (z ? z->Message() : QString::fromUtf8(e.what())),
                      TMsgDlgType::mtError, mbOK);
        return TResultadoAcerto::Falhou;
    }

    if (!emUso.isEmpty()) {
        ExibeMensagem(emUso, TMsgDlgType::mtWarning, mbOK);
        return TResultadoAcerto::Recusado;
    }
    if (haLancamentos) {
        ExibeMensagem(MensagemSucesso(), TMsgDlgType::mtInformation, mbOK);
        return TResultadoAcerto::Concluido;
    }
    // An empty list can mean an idle month or an entity left out of the query. If the movement
    // test finds something, the message points to the entity's type; otherwise it says that there
    // is nothing to do.
    if (m_existeMovimento && m_existeMovimento(p.Mes, p.Ug.trimmed())) {
        TDialogRequest aviso;
        aviso.Type = TMsgDlgType::mtWarning;
        aviso.Title = QStringLiteral("Atenção!");
        aviso.Text = MensagemTipoInvalido();
        TDialogsFactory::Executar(aviso);
    } else {
        ExibeMensagem(MensagemSemLancamentos(), TMsgDlgType::mtInformation, mbOK);
    }
    return TResultadoAcerto::SemLancamentos;
}
