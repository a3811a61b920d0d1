// Marker accounts and attributes of the court's chart by state and exercise: a probe finds rows only
// an old chart has, misses rows the current chart must have, or finds an attribute left blank.
#include "validation/RegrasCadastro.h"

namespace {
// Upper bound for probes with no closing exercise. The range test in VERIFICA_SE_ATUALIZA_PLANO is
// inclusive, so a row from 2023 to kSempre covers 2023 and each later exercise up to 9999; the
// matching open lower bound is written as 0.
constexpr int kSempre = 9999;
using D = TRegrasCadastro::TDesfechoSonda;
} // namespace

// Each row holds, in this order, the states, first and last exercise, whether the standard chart
// is required, the query, and how its result is read. Row order is part of the logic: an immediate
// outcome ends the scan, a later Resposta outcome overwrites an earlier one, and the skipping
// outcome acts on whichever row comes right after it. Insert or sort rows with that in mind.
const std::vector<TRegrasCadastro::TSondaPlano> &TRegrasCadastro::SondasPlano() {
    // Built once, on the first call, and shared by later calls. The first row asks for any account
    // at all, in every state and exercise, so an empty table is answered true there and the probes
    // below it run only after at least one account was found.
    static const std::vector<TSondaPlano> sondas = {
        // every state
        {"", 0, kSempre, false, "SELECT FIRST 1 BALCO FROM CONPLA_TCE", D::VazioVerdadeiro},
        {"", 2013, 2023, false,
         "SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE BALCO LIKE '23%' AND USUARIO IS NULL AND TIPO = 'A' AND "
         "IDENTIFICADOR_SUP_FINAN IS NULL ",
         D::AchouVerdadeiro},
        // states whose chart changed in one exercise
        {"GO", 2023, 2023, false, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '49992000%' AND TIPO = 'A' ",
         D::AchouVerdadeiro},
        {"AL", 2022, 2022, false,
         "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '23%' AND TIPO = 'A' AND "
         "COALESCE(IDENTIFICADOR_SUP_FINAN,'X') <> 'P' ",
         D::AchouVerdadeiro},
        {"PA", 2022, 2022, false,
         "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '21881010200%' AND TIPO = 'A' ", D::AchouVerdadeiro},
        {"SP,RJ,AP,RN", 2022, 2022, false,
         "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '35245000%' AND TIPO = 'A' ", D::AchouVerdadeiro},
        {"SP,RJ,AP,RN", 2023, 2023, false,
         "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '113510801%' AND TIPO = 'A' AND "
         "IDENTIFICADOR_SUP_FINAN = "
         "'F' ",
         D::VazioVerdadeiro},
        {"TO", 2022, 2022, false,
         "SELECT BALCO FROM CONPLA_TCE WHERE FILTRO_TCE IS NOT NULL  AND BALCO LIKE '7211%'  ",
         D::VazioVerdadeiro},
        {"RO", 2021, 2021, false,
         "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '113110199000000%' AND ESPECIFIC = '6' ",
         D::AchouVerdadeiro},
        {"RO", 2020, 2020, false,
         "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '2371101%' AND D_C ='D' AND TIPO='A' ",
         D::AchouVerdadeiro},
        {"RO", 2019, 2019, false,
         "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '2371101%' AND D_C ='X' AND TIPO='A' ",
         D::VazioVerdadeiro},
        {"RO", 2016, 2018, false,
         "SELECT BALCO FROM CONPLA_TCE WHERE BALCO = '452230100000000' AND D_C = 'C'", D::VazioVerdadeiro},
        // the standard chart
        {"", 2021, 2021, true, "select balco from conpla_tce where balco like '4112199%' AND D_C = 'C' ",
         D::VazioVerdadeiro},
        {"", 2020, 2020, true,
         "select balco from conpla_tce where balco like '114111603%' and IDENTIFICADOR_SUP_FINAN = 'F' ",
         D::VazioVerdadeiro},
        {"", 2019, 2019, true,
         "select balco from conpla_tce where balco like '812311101%' AND DETALHA_ABERTURA = 'S' ",
         D::VazioVerdadeiro},
        {"", 2019, 2019, true, "select balco from conpla_tce where balco like '1237501%' AND TIPO = 'A' ",
         D::VazioVerdadeiro},
        {"", 2018, 2018, true,
         "select balco from conpla_tce where balco like '812311010%' AND TIPO = 'A' AND DETALHA_14 = 'S' ",
         D::VazioVerdadeiro},
        {"", 2018, 2018, true,
         "select balco from conpla_tce where balco like '23%' and tipo = 'A' and identificador_sup_finan not "
         "in "
         "('P','X') ",
         D::AchouVerdadeiro},
        {"", 2017, 2017, true, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '431919700%' ",
         D::VazioVerdadeiro},
        {"", 2017, 2017, true, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '211110500%' AND TIPO = 'S' ",
         D::VazioVerdadeiro},
        // state by state
        {"RR", 2017, 2018, false,
         "SELECT BALCO FROM CONPLA_TCE WHERE BALCO like '821120100%' AND TIPO = 'A' ", D::VazioVerdadeiro},
        {"RR", 2016, 2016, false,
         "SELECT FIRST 1 balco FROM CONPLA_TCE WHERE BALCO like '622130100%' and especific like '%(9) "
         "Emissão de "
         "empenho e   (7)%'",
         D::AchouVerdadeiro},
        {"RR", 2015, 2015, false, "SELECT FIRST 1 balco FROM CONPLA_TCE WHERE BALCO like '115611%'",
         D::AchouVerdadeiro},
        {"AM", 2015, 2015, false, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '622920101' ",
         D::VazioVerdadeiro},
        {"AM", 2016, 2016, false, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '638000000' ",
         D::AchouVerdadeiro},
        {"MT", 2016, 2016, false, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '211110152%' ",
         D::VazioVerdadeiro},
        {"MT", 2017, kSempre, false, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '21111010401%' ",
         D::VazioVerdadeiro},
        {"MT", 2017, 2017, false,
         "select first 1 balco, identificador_sup_finan from conpla_tce where tipo = 'A' and balco like "
         "'237%' "
         "order by identificador_sup_finan asc ",
         D::VazioVerdadeiro},
        {"MT", 2020, 2020, false,
         "select first 1 balco from conpla_tce where tipo = 'A' and balco like '73211%' and especific like "
         "'%(58)%' ",
         D::VazioVerdadeiro},
        {"MG", 2019, 2019, false, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO like '312110200%' ",
         D::AchouVerdadeiro},
        {"MG", 2018, 2018, false, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO like '2189198%' ",
         D::VazioVerdadeiro},
        {"MG", 2017, 2017, false, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '2112206%' AND TIPO = 'A' ",
         D::VazioVerdadeiro},
        {"MS", 2020, 2021, false,
         "SELECT balco FROM CONPLA_TCE WHERE BALCO like '113510801%' AND TIPO = 'A' ", D::VazioVerdadeiro},
        {"MS", 2020, 2021, false, "SELECT balco FROM CONPLA_TCE WHERE (N2 IS NULL) ", D::AchouVerdadeiro},
        {"TO", 2023, 2023, false,
         "SELECT balco FROM CONPLA_TCE WHERE BALCO like '72113040001000000%' AND TIPO = 'A' ",
         D::AchouVerdadeiro},
        {"PI", 2015, 2015, false,
         "SELECT balco FROM CONPLA_TCE WHERE BALCO like '5211%' and TIPO = 'A' AND ENCERRA=13",
         D::VazioVerdadeiro},
        {"PI", 2016, 2016, false, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '112110100' ",
         D::VazioVerdadeiro},
        {"PI", 2016, 2016, false, "SELECT A.BALCO FROM CONPLA_TCE A WHERE A.BALCO LIKE '7123109%' ",
         D::VazioVerdadeiro},
        {"PI", 2019, 2019, false,
         "SELECT BALCO FROM CONPLA_TCE WHERE BALCO like '113620101%' AND IDENTIFICADOR_SUP_FINAN = 'X' ",
         D::VazioVerdadeiro},
        {"PI", 2020, 2020, false,
         "SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE BALCO like '23%' AND TIPO = 'A' AND "
         "IDENTIFICADOR_SUP_FINAN IS "
         "NULL ",
         D::AchouVerdadeiro},
        {"PE", 0, kSempre, false,
         "SELECT FIRST 1 IDENTIFICADOR_SUP_FINAN FROM CONPLA_TCE WHERE TIPO = 'A' AND BALCO LIKE '237' ORDER "
         "BY "
         "IDENTIFICADOR_SUP_FINAN ASCENDING",
         D::AchouColunaVaziaVerdadeiro},
        {"PE", 2016, 2016, false,
         "SELECT balco FROM CONPLA_TCE WHERE BALCO like '1211503000%' and TIPO = 'A'", D::AchouVerdadeiro},
        {"RS", 0, 2015, false,
         "SELECT balco FROM CONPLA_TCE WHERE BALCO like '111111912000000' and tipo = 'S' ", D::RespostaVazio},
        {"RS", 2016, 2016, false,
         "SELECT balco FROM CONPLA_TCE WHERE BALCO like '111110200000000' and tipo = 'S' ", D::RespostaVazio},
        {"RS", 2019, 2019, false, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '464010100000000' ",
         D::RespostaVazio},
        {"RS", 2020, 2020, false, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '832310101090000' ",
         D::RespostaVazio},
        {"RS", 2021, 2023, false, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '6211%' AND D_C = 'X' ",
         D::RespostaVazio},
        {"BA", 0, 2015, false, "SELECT balco FROM CONPLA_TCE WHERE BALCO LIKE '451120200%' AND TIPO = 'S'",
         D::RespostaVazio},
        {"BA", 2018, 2018, false,
         "SELECT balco FROM CONPLA_TCE WHERE TITCO LIKE 'DDR- DISP. DEST. RECURSO UTILIZADA%' AND BALCO = "
         "'8211402000000' ",
         D::RespostaVazio},
        {"BA", 2016, 2017, false, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '6221100000000' AND TIPO = 'S'",
         D::RespostaVazio},
        {"BA", 2019, 2022, false, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '6221100000000' AND TIPO = 'S'",
         D::RespostaVazio},
        {"BA", 2023, kSempre, false,
         "SELECT balco FROM CONPLA_TCE WHERE BALCO = '6221100000000' AND TIPO = 'A'", D::RespostaVazio},
        {"PB", 0, kSempre, false, "SELECT FIRST 1 GRUPO FROM CONPLA_TCE WHERE TIPO = 'A'",
         D::RespostaVazioOuColunaVaziaPula},
        {"PB", 0, 2015, false,
         "SELECT balco FROM CONPLA_TCE WHERE balco like '121210601' and especific like '(5)' ",
         D::RespostaVazio},
        {"PA", 2018, 2018, false,
         "SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE TIPO = 'A' AND BALCO LIKE '8211201%'",
         D::RespostaVazioOuColunaVazia},
        {"PA", 2019, 2019, false,
         "SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE TIPO = 'A' AND BALCO LIKE '218810101%'",
         D::RespostaAchou},
        {"PA", 2020, 2020, false,
         "SELECT balco FROM CONPLA_TCE WHERE BALCO LIKE '237%' AND TIPO = 'A' AND "
         "COALESCE(IDENTIFICADOR_SUP_FINAN,'X') <> 'P'  ",
         D::AchouVerdadeiro},
        {"PR", 2016, kSempre, false,
         "SELECT balco FROM CONPLA_TCE WHERE TIPO = 'S' AND BALCO LIKE '33231%' ORDER BY BALCO ASCENDING",
         D::RespostaAchou},
        {"PR", 0, 2015, false,
         "SELECT balco FROM CONPLA_TCE WHERE BALCO LIKE '85315%' ORDER BY BALCO ASCENDING", D::RespostaVazio},
        {"PR", 0, 2015, false,
         "SELECT COUNT(A.BALCO) AS EXISTE FROM CONPLA_TCE A WHERE A.tipo = 'A'  AND COALESCE(A.especific, "
         "'') = ''  "
         "AND A.BALCO IN ('2188101010101000000','1111102000000000000') ",
         D::ContagemVerdadeiro},
        {"PR", 2015, 2015, false, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '23581%' ",
         D::RespostaVazio},
    };
    // The reference stays valid after the return because the vector is static; callers share it
    // and can't change it.
    return sondas;
}

// Walks the probes in table order and runs, through the callback, only those that fit the current
// state, exercise and chart type. True means a probe recognised the chart as needing an update.
// Some outcomes return true at once, others only record an answer that the rest of the scan may
// still replace, so the result depends on the order of the table.
bool TRegrasCadastro::VERIFICA_SE_ATUALIZA_PLANO(const TPrimeiraLinha &PrimeiraLinha) const {
    const int exercicio = Exercicio();
    bool resposta = false; // also where no probe of the state decides
    // Set by one probe to drop the row that follows it in the table.
    bool pula = false;
    for (const TSondaPlano &s : SondasPlano()) {
        // Tested before the state and exercise filters, so the skip uses up the physically next
        // row even if that row would not have applied. A row placed between the two PB probes
        // would therefore be swallowed in place of the second one.
        if (pula) {
            pula = false;
            continue;
        }
        const QString ufs = QString::fromLatin1(s.UFs);
        // An empty list applies to every state. Otherwise the state must equal a whole item:
        // "SP,RJ,AP,RN" splits into four codes, and since items aren't trimmed, a space after a
        // comma in the table would keep that code from matching.
        if (!ufs.isEmpty() && !ufs.split(QLatin1Char(',')).contains(m_e.UF))
            continue;
        // Both ends are inclusive, so 2016 to 2018 takes in all three exercises. Filtering ahead
        // of the callback means a row that doesn't apply costs no query.
        if (exercicio < s.De || exercicio > s.Ate || (s.SoPlanoPadrao && !m_e.VUtilizaPlanoPadrao))
            continue;
        // Decoded as UTF-8 because one RR probe searches for accented text; read as Latin-1, its
        // "ã" would become two characters and the LIKE would no longer match.
        const auto linha = PrimeiraLinha(QString::fromUtf8(s.SQL));
        const bool achou = linha.has_value();
        // True also when there is no row, so an outcome that needs a row with a blank value must
        // test achou as well. The order of the conditions matters: the row is dereferenced only
        // once it is known to exist, and its first column read only once it has one. A value of
        // spaces alone counts as blank.
        const bool colunaVazia = !achou || linha->isEmpty() || linha->at(0).toString().trimmed().isEmpty();
        // The first four outcomes can only end the scan with true; when they don't hit, they leave
        // resposta untouched. The Resposta outcomes never return, they only set it.
        switch (s.Desfecho) {
        case D::AchouVerdadeiro:
            if (achou)
                return true;
            break;
        case D::VazioVerdadeiro:
            if (!achou)
                return true;
            break;
        // A missing row proves nothing here; only an existing row whose first column is blank
        // decides.
        case D::AchouColunaVaziaVerdadeiro:
            if (achou && colunaVazia)
                return true;
            break;
        // A COUNT query yields a row even when nothing matches, so the number must be read rather
        // than the row's presence. For PR up to 2015, a count of 0 lets the scan go on, while 1 or
        // 2 returns true.
        case D::ContagemVerdadeiro:
            if (achou && !linha->isEmpty() && linha->at(0).toLongLong() >= 1)
                return true;
            break;
        // Assigns both ways, so the last such probe wins. For PR in 2015, '85315%' finding nothing
        // sets true, but if '23581%' then finds a row, the answer goes back to false.
        case D::RespostaVazio:
            resposta = !achou;
            break;
        case D::RespostaAchou:
            resposta = achou;
            break;
        // Takes no row and a blank first column alike, as colunaVazia already covers both.
        case D::RespostaVazioOuColunaVazia:
            resposta = colunaVazia;
            break;
        // Unlike the other Resposta outcomes, a filled column leaves resposta as it was, and the
        // next row gets its turn to decide.
        case D::RespostaVazioOuColunaVaziaPula:
            if (colunaVazia) {
                resposta = true;
                // Keeps the true just set from being overwritten. For PB in 2015, a blank GRUPO
                // would otherwise be followed by the '121210601' probe, which would set false if
                // it found its row.
                pula = true;
            }
            break;
        }
    }
    // Reached when no probe returned early. It carries the last recorded answer, or false for a
    // state whose applicable probes all have immediate outcomes.
    return resposta;
}
