#pragma once
// What the 2026 balance writers share beyond the planning and monthly pieces: their entry points, the
// file name, the exercise and entity list as bound parameters, the source-of-funds text and the way a
// balance file that fails is reported.
#include "generation/writers/MensalComum.h"

// ---- balance writers (no month; the run's entity list, one entity or the consolidated list)
void GeraBalancoIDE(TDmArqsBase &g);
void GeraBalancoORGAO(TDmArqsBase &g);
// `versao`: the program's version ("9.1.2.345"), whose digits the record carries.
void GeraBalancoISI(TDmArqsBase &g, const QString &versao);
void GeraBalancoREC(TDmArqsBase &g);
void GeraBalancoDES(TDmArqsBase &g);
// AFD as 2026 writes it: with the movements of every entity on the chosen entities' court accounts.
void GeraBalancoAFD(TDmArqsBase &g);
void GeraBalancoAFR(TDmArqsBase &g);
void GeraBalancoAPB(TDmArqsBase &g);
void GeraBalancoROP(TDmArqsBase &g);
void GeraBalancoAPC(TDmArqsBase &g);
void GeraBalancoPFR(TDmArqsBase &g);
void GeraBalancoPPD(TDmArqsBase &g);
void GeraBalancoREP(TDmArqsBase &g);
void GeraBalancoCOM(TDmArqsBase &g);
void GeraBalancoBLP(TDmArqsBase &g);
void GeraBalancoDDA(TDmArqsBase &g);
void GeraBalancoBAC(TDmArqsBase &g);

// ---- variants of the balance writers for the exercises whose rules differ (the overloads above keep
// the 2026 rules)
// ORGAO with the plan's actions of an entity's units in use read from `acoes`.
void GeraBalancoORGAO(TDmArqsBase &g, TAcoesPlano acoes);
// Which entities ORGAO lists and how it types one the court table does not map.
struct TOpcoesBalancoORGAO {
    TAcoesPlano Acoes = TAcoesPlano::PlaPpaAcoes;
    // Every entity of the database, also those extinct before the exercise; otherwise only those still
    // existing in it.
    bool TodasAsEntidades = false;
    // An entity of a type the court table does not map is written with type "00"; otherwise it takes the
    // type of its first budget unit in use.
    bool TipoNaoMapeadoZerado = false;
};
void GeraBalancoORGAO(TDmArqsBase &g, const TOpcoesBalancoORGAO &opcoes);
// How AFD picks the movements of a bank account.
struct TOpcoesBalancoAFD {
    // Only movements with a launch date count (the month of DTLAN at most 12): an undated movement
    // then enters no value, not even the closing balance.
    bool SoMovimentosDatados = false;
    // The court account of a bank account computed from its register and its detail's court ledger
    // account (the fixed codes of cash and of the two lists of accounts without a real bank account,
    // SqlBancoTCE and its siblings), the organ being the entity's court code; otherwise the court
    // columns stored on the detail.
    bool BancoPelosFragmentos = false;
    // One record per court account of each budget unit (the unit's court code of the bank account's
    // CODLOCC), the unit's sources listed under its own record only; otherwise the units are summed.
    bool PorUnidade = false;
    // A bank account whose unit (CODLOCC) is not in TABUNIDADE is left out with its movements.
    bool SoContasComUnidade = false;
    // With BancoPelosFragmentos: the court codes computed by the builders under these rules (the type
    // by the rules' prefixes); else the rules of the repair.
    std::optional<TRegrasContasTCE> RegrasContas;
    // A bank account counts when not closed by the last day of the exercise (DATA_ENCERRA after
    // 31 December); otherwise when not closed by its first day.
    bool EncerradasAteOFimDoAno = false;
    // The sources of a court account in the order of their code, detail and opening balance (their
    // group left out of the order); otherwise by group, code and detail.
    bool FontesPeloCodigoESaldo = false;
    // The movements of a court account (and source) are those of every detail row of any entity that
    // bears its seven stored court columns (and its source), on an account not closed before the
    // exercise; the opening balances stay those of the chosen entities' rows. Otherwise only the chosen
    // entities' rows count. With BancoPelosFragmentos the court account is the entity's court code with
    // the computed codes (and, with PorUnidade, the unit's court code), and the movements are those of
    // every detail row of any entity of that court code computing the same codes (unit and source); not
    // (without BancoPelosFragmentos) with PorUnidade, EncerradasAteOFimDoAno or FontesPeloCodigoESaldo.
    bool MovimentosDeQualquerEntidade = false;
    // With MovimentosDeQualquerEntidade and BancoPelosFragmentos: a detail row's account is the register
    // of its account code and a movement's detail row the one of its account and sub-account codes,
    // whatever the keys say; otherwise both are found by their keys.
    bool PelosCodigos = false;
    // The sources of a court account come in the order of their group and code as texts, code 869 read
    // as "00" as the sources' grouping reads it; otherwise 869 takes its own place among the codes.
    bool Fonte869NaOrdemComo00 = false;
};
void GeraBalancoAFD(TDmArqsBase &g, const TOpcoesBalancoAFD &opcoes);

// How REC writes the source of funds of its records "11" and "12".
struct TOpcoesBalancoREC {
    // The group followed by the code as the rows spell it, in three digits: group 1 with code "0" is
    // "010", with code "00" is "100" (otherwise "100" for both). Rows of one source spelt both ways still
    // give one record, spelt with the longer code.
    bool FonteComoGravada = false;
    // The text of a deduction is the court's name of its deduction code (an empty text for a code the
    // court's table lacks); otherwise the name stored with the deduction.
    bool DeducoesPelaTabela = false;
    // A deduction row counts only where its own collected amount is not zero, and the revenue rows are
    // summed on their own, from the allocations with at least one receipt (a revenue whose receipts add
    // up to zero is still written); otherwise the summed collected amount of a group must not be zero.
    bool ReceitasComArrecadacao = false;
    // The deductions (RECORC_DEDUCOES) count only under the codes starting "95"; the allocations of the
    // other codes starting "9" are summed as revenues (the revenue table's item and name, and with
    // MovimentosDeQualquerEntidade the changes and receipts of the organ's other entities), each amount
    // with its sign inverted. Otherwise every code starting "9" is read from the deductions.
    bool OutrasDeducoesComoReceitas = false;
    // The text of a revenue item is the name NOMRE of its origin code's row; otherwise its NOMREC.
    bool NomeDaOrigemPeloNOMRE = false;
    // The updated estimate and the collected amount of a revenue also take the budget changes and
    // receipts of the entities not chosen that share the court organ, on the allocations of the same
    // item (and source and detail, on those records), whatever its name, and those deducting from a
    // deduction's sheet on the other entities' allocations of the deduction's code; the estimate stays
    // the chosen entities'. With ReceitasComArrecadacao, only the other entities' allocations with a
    // receipt count, on the chosen ones' with a receipt.
    bool MovimentosDeQualquerEntidade = false;
    // A revenue whose code names an origin missing from the revenue table is summed under that origin's
    // item (its first 11 characters) with the name of the code itself, and one whose code names no origin
    // under its own code; otherwise both are left out.
    bool ReceitaSemOrigemCadastrada = false;
    // The records "10" of the deductions come first, then those of the revenues, each part in the order of
    // its items (the query is the deductions' part followed by the revenues'); otherwise all in the order
    // of their items.
    bool DeducoesAntesDasReceitas = false;
    // A deduction's estimate counts once in each record that sums it (organ and code, and source), however
    // many allocations of its code (CODRE_REF) of the chosen entities the record gathers; otherwise once
    // for each of those allocations.
    bool DeducaoPrevistaUmaVez = false;
};
void GeraBalancoREC(TDmArqsBase &g, const TOpcoesBalancoREC &opcoes);
// REC as 2026 writes it: the sources as the rows spell their code, the changes and receipts of every
// entity of the court organ, and the revenues of an unregistered origin under their origin's item.
TOpcoesBalancoREC OpcoesBalancoRECDoOrgao();

// How DES splits the budget changes of kind 8 or above (the transpositions of resources), and how it
// writes the end of its records "11", "12" and "13".
struct TOpcoesBalancoDES {
    // Every non-zero change of kind 8 or above is a transposition, a negative one as a negative amount,
    // and the reduction takes the ordinary negative changes (kind below 8) alone; otherwise only the
    // positive changes of kind 8 or above are transpositions and the negative ones add to the reduction.
    bool TransposicoesComNegativas = false;
    // The authorised budget of a source record ("12") adds every change of its allocations, as the
    // action and element records do; otherwise only the ordinary positive ones (kind below 8).
    bool AutorizadoDasFontesComTodasAlteracoes = false;
    // The three zero amounts after the amount paid are blanks (joined with the filler that follows, so
    // the records keep their width); otherwise three "V" zeros of 13.
    bool ExecucaoSemZeros = false;
    // The reduction takes the negative ordinary changes (kind below 8) of an allocation of any credit
    // kind, and the special and extraordinary credits only the positive changes; otherwise the reduction
    // takes those of the ordinary credits alone and the special and extraordinary credits every change.
    bool ReducaoDeTodoCredito = false;
    // The source of a record "12" as the rows spell its code (TOpcoesBalancoREC::FonteComoGravada:
    // group 1 with code "5" is "015"); the records "13" keep the code in two digits ("105").
    bool FonteDasFontesComoGravada = false;
    // The execution of the element and source records ("11", "12") is that of the commitments whose key
    // names the allocation (DESPES.FK_DESDIS); otherwise of those on its sheet number (FICHA). The
    // detail records "13" keep the sheet number.
    bool ExecucaoPelaChaveDaDotacao = false;
    // The budget changes and the execution of the allocations of the entities not chosen that share a
    // chosen one's court organ, function, subfunction, program and project (and expense category CATEC
    // and source, on the element and source records) count on the chosen entity's records, under its
    // unit; their budget stays out. The detail records "13" keep the chosen entities' commitments.
    bool MovimentosDeQualquerEntidade = false;
    // With MovimentosDeQualquerEntidade: the authorised budget stays the chosen entities' own, their
    // budget and the changes of their own allocations; the changes of the other entities of the organ
    // count in the change columns alone. Otherwise the authorised budget adds every change counted.
    bool AutorizadoSoDasEscolhidas = false;
    // The amounts settled and paid of a detail record "13" also take those of the commitments of the
    // entities not chosen that share its court organ, function, subfunction, program, project, element
    // and expense category, source and detail, on allocations not extra-budgetary; its amount committed
    // stays the chosen entities'.
    bool DetalhesDeQualquerEntidade = false;
    // An allocation's unit is the one of its code (CODLO), its action the project of its code (PROJATIV,
    // the first registered of that code) and its budget changes those of its sheet number (FICHA),
    // whatever the keys say; otherwise all three by their keys.
    bool PelosCodigos = false;
    // The source records come in the order of code 869 read as "00", as the sources' grouping reads it;
    // otherwise 869 takes its own place among the codes as texts.
    bool Fonte869NaOrdemComo00 = false;
};
void GeraBalancoDES(TDmArqsBase &g, const TOpcoesBalancoDES &opcoes);
// DES as 2026 to 2023 write it: the source records' code as the rows spell it, and the changes and
// execution of every entity of the court organ, on the detail records "13" too; the sources in the
// order of code 869 read as "00" (2026 to 2024).
TOpcoesBalancoDES OpcoesBalancoDESDoOrgao();

// How AFR sums the previous balance of its per-source records "11".
struct TOpcoesBalancoAFR {
    // The records "11" take the same opening kinds as their record "10" (IE 0, 1 and 2), so that the
    // sources of an account add up to it; otherwise they leave out the kind 2.
    bool AberturaDasFontesComoConta = false;
    // The entries of the transfer events ("3.R.056", "3.R.0561", "3.R.057", "3.R.0571") on the "35" and
    // "45" accounts are written a second time, under the receiving organ they name (ORGAORECEBEDOR, the
    // entity's court code), after the entities' own records; a record "10" of either part is followed by
    // the records "11" of both parts of the same organ, unit, kind and title.
    bool OrgaoRecebedor = false;
    // Only the entries whose allocation belongs to an extra-budget sheet count (the FICHA_EXTRA of the
    // expense allocation, or that of the revenue allocation when the sheet is on the entry's account),
    // each once; otherwise every entry on the accounts.
    bool SoComFichaExtra = false;
    // A record "10" per entity, account and entry year, its values those of the entity's account over
    // every year; under each, the records "11" of every entity, account and year of the same organ,
    // unit, kind and title (one per year and source), so accounts alike repeat the same records "11".
    // Else one record "10" per organ, unit, kind and title with its own sources. With `OrgaoRecebedor`
    // each part is grouped so, the transfers under the receiving organ by the entity that records them.
    bool FontesDasContasIguais = false;
    // With `FontesDasContasIguais`: the records "11" under a record "10" are one per entity, account, entry
    // year and source of the same organ, unit, kind and title, each with that account's own values;
    // otherwise the accounts alike are summed into one record "11" per entry year and source.
    bool FontesDeCadaConta = false;
    // With `FontesDasContasIguais`: one record "10" per entity and account, its entries of every year
    // together (and so its records "11"), not one per entry year.
    bool ContasDeTodosOsAnos = false;
    // With `FontesDasContasIguais`: the records "10" come in the order of the journal's grouping, by
    // entity and account, then organ, unit, entry year, title and kind (so an account's records follow
    // the account's code whatever its title); otherwise by organ, unit, kind and title.
    bool OrdemDaContaNoDiario = false;
    // With `FontesDasContasIguais`: the sources of the records "11" come in the order of their group and
    // code as the entries spell them, as texts (code "20" before code "5"; a source spelt two ways in its
    // lowest spelling); otherwise in the order of their numbers.
    bool FontesNaOrdemGravada = false;
    // With `FontesNaOrdemGravada`: the code 869 takes the place of "00", as a grouping that reads it so
    // sorts it; otherwise its own place among the codes as texts.
    bool Fonte869NaOrdemComo00 = false;
};
void GeraBalancoAFR(TDmArqsBase &g, const TOpcoesBalancoAFR &opcoes);

// How PFR writes the carried-over and inscribed payables.
struct TOpcoesBalancoPFR {
    // The run's "ignore the accounting movement" choice leaves the file with its trailer alone.
    bool SoTrailerAoIgnorarMovContabil = false;
    // The unit's court code in the budget line is padded or cut to two characters ("5" is "05", "123"
    // is "12"); otherwise it has at least two digits and a three-digit code is kept whole.
    bool UnidadeEmDoisCaracteres = false;
    // A carried-over commitment's balances at the end of the exercise are its processed and its
    // unprocessed parts, whatever its sheet says; otherwise the sheet's kind picks the column (the
    // processed part of a processed sheet, the whole amount payable of an unprocessed one).
    bool SaldosFinaisPorParcela = false;
    // A commitment whose creditor is not in the register is written with a blank name; otherwise it is
    // left out.
    bool CredorOpcional = false;
    // The carried-over commitments are grouped also by their original value (VAORIGINAL): rows of one
    // commitment that differ in it give records of their own.
    bool AgrupaPorValorOriginal = false;
    // A commitment whose unit (CODLO_ANT of a carried-over one, the budget line's CODLO of one of the
    // year) is not registered is written all the same, as one whose unit has no court code; otherwise
    // it is left out.
    bool UnidadeOpcional = false;
    // The unit is found by its code alone, whichever database wrote its row; otherwise the unit row of
    // the commitment's (or the line's) own database.
    bool UnidadeDeQualquerBase = false;
    // A unit without court code is written as "00" and not reported; otherwise B.PFR.00001 reports it.
    bool UnidadeSemCodigoSemAviso = false;
    // A carried-over commitment (on a "3211" line) counts whether or not its remainder year ANO_RESTO
    // is filled, in its record and in the payments, cancellations and balances of the year, and the year
    // tells no commitment apart (its rows of any year are one record, a cancellation of any year counts
    // on it); otherwise only one with that year, by that year.
    bool RestosSemAno = false;
    // A commitment's sheet is found by its number (FICHA) and its creditor by its code (CODIF), whatever
    // the keys say; otherwise by the keys (FK_DESDIS, FK_DESFOR).
    bool PelosCodigos = false;
    // The carried-over commitments' cancellations count only on "3211" sheets, each under the number
    // of the commitment it cancels; otherwise on any sheet, under the cancelling row's own number.
    bool CancelamentosDoEmpenhoCancelado = false;
    // (Without `SaldosFinaisPorParcela`.) A carried-over commitment's end balances are the whole amount
    // payable at the year's end, in the processed column for a processed "3211" sheet and in the other
    // for an unprocessed one, looked up by the commitment's date too; otherwise the processed part of
    // a processed sheet and the whole amount of an unprocessed one, on any sheet, whatever the date.
    bool SaldosFinaisAPagarPorData = false;
    // Records of the same date and number are in the order of their creditor's name.
    bool OrdemPeloCredor = false;
    // The records come as the union of both parts returns them, sorted by its columns: organ, allocation
    // code (as text), number, date, creditor code, creditor name, type and then the values in the
    // record's order (a null before any value); otherwise by date and number.
    bool OrdemDaUniao = false;
    // A carried-over commitment's payments, cancellations and end balances take the commitments of the
    // same keys of every entity of its court organ; otherwise those of the run's entities only.
    bool DetalhesDoOrgao = false;
    // A commitment's unit is the one whose power, organ and unit digits are the carried-over commitment's
    // CODLO_ANT, or the sheet's power, organ and unit for one of the year; otherwise the unit whose code
    // (CODLO) is the commitment's CODLO_ANT or the sheet's CODLO.
    bool UnidadePelosDigitos = false;
};
void GeraBalancoPFR(TDmArqsBase &g, const TOpcoesBalancoPFR &opcoes);

// How PFD groups its records and reads the sheets of its entries.
struct TOpcoesBalancoPFD {
    // One record "10" per entity and account (not per title of the entity), each followed by the records
    // "11" of that entity and account (without `FontesDasEntidadesIguais`); the two checks name the
    // account ("Conta contábil: ").
    bool PorConta = false;
    // The breakdown of a "2188" account other than the four named ones is its seventh to ninth
    // characters, or the extra-budget sheet's SUBTIPO_TCE when they are "000"; otherwise the account
    // from its seventh character on.
    bool DesdobramentoPelaFicha = false;
    // (Without `DesdobramentoPelaFicha`.) The breakdown of such an account is its seventh to fifteenth
    // characters (at most nine); otherwise the account from its seventh character on.
    bool DesdobramentoDoSetimoAoDecimoQuinto = false;
    // Every value of a record of the entries with a sheet sums only the entries on a sheet of their own
    // whose breakdown (from their own account and sheet) is the record's; otherwise the previous and
    // the current balance sum every entry of the account.
    bool ValoresPelaFichaDoLancamento = false;
    // No extra-budget sheet: one record per entity, account, title and year of its entries (entries
    // without a sheet included), the type "01" for a "2188" account and "03" for 113510800, the
    // breakdown by the account alone ("000" for 113510800); every value over the entity's financial
    // rows of the account, the inscriptions every kind but the openings, the take-over zero; no check
    // of the balance type.
    bool TipoPelaConta = false;
    // The two checks name the ledger accounts of the record ("Conta contábil: " and the accounts),
    // B.PFD.00002 after the entity; otherwise B.PFD.00001 names the title and B.PFD.00002 the entity
    // and the title.
    bool ChecksNomeiamAsContas = false;
    // Only the entries on an extra-budget sheet count, in every value: an account whose entries have no
    // sheet gives no record (not even for its opening balance alone), and the previous and the current
    // balance, as the movements, sum only the entries whose sheet has the record's balance type.
    // Otherwise an account of openings alone without a sheet is written with type 3, and the two
    // balances sum every financial entry of the account.
    bool SoLancamentosDaFichaDoTipo = false;
    // Each record "10" is followed by the records "11" of every entity (and, with `PorConta`, every
    // account) of the same organ code, unit, year, title, type and breakdown; otherwise by those of its
    // own entity (with `PorConta`, its own entity and account) alone.
    bool FontesDasEntidadesIguais = false;
    // (Without `PorConta`.) One record "10" per organ code, unit, year, title, type and breakdown, summing
    // every chosen entity alike, followed by the records "11" of those sources summed likewise; the check
    // of the balance type names the group's entities.
    bool EntidadesDoGrupoSomadas = false;
    // The sources of the records "11" come in the order of their group and code as the entries spell them,
    // as texts (code "20" before code "5"; a source spelt two ways in its lowest spelling); otherwise in
    // the order of their numbers.
    bool FontesNaOrdemGravada = false;
    // With `FontesNaOrdemGravada`: the code 869 takes the place of "00", as a grouping that reads it so
    // sorts it; otherwise its own place among the codes as texts.
    bool Fonte869NaOrdemComo00 = false;
};
void GeraBalancoPFD(TDmArqsBase &g, const TOpcoesBalancoPFD &opcoes);
// PFD as 2026 writes it: under each record "10" the sources of every entity of the same organ, unit,
// year, title, type and breakdown, in the order of their codes as texts.
TOpcoesBalancoPFD OpcoesBalancoPFDDoOrgao();

// Where the consolidated-debt files (PPD, and the debt groups of BLP and REP) take the year's
// amortisation, cancellation, take-over and correction of a debt.
struct TOpcoesDividaFundada {
    // From the register's movements (ZUVGO_DIC_DETALHE: TPDETALHE "01" amortisation, "02" cancellation,
    // "03" take-over, "04" correction), the current balance computed from them; otherwise from the
    // amounts stored on the debt.
    bool ValoresDosMovimentos = false;
    // (With `ValoresDosMovimentos`, for the debt groups of BLP and REP only.) Every movement of a debt
    // counts in its current balance, whatever its type: types 1 and 2 (as numbers, "1" or "01")
    // subtract, any other adds. PPD keeps its four fields of types "01" to "04".
    bool MovimentosDeQualquerTipoNoBalanco = false;
    // PPD's type is "02" (external) for a debt of kind "04" and "01" (internal) for any other; otherwise
    // the debt's kind as stored.
    bool TipoInternaExterna = false;
    // (PPD, with `ValoresDosMovimentos`.) The contracted amount is the sum of the debt's movements of
    // type "05", which add to its current balance; a debt without movements is not written.
    bool ContratacaoDosMovimentos = false;
    // (PPD.) The debts in the order of their numbers (then entity and codes), not of their laws; before
    // `OrdemDoAgrupamento`.
    bool DividasPeloNumero = false;
    // (PPD.) The debts come as grouped by their descriptive columns: organ, unit, description, type,
    // law number and date, previous balance and contracted amount (then the debt's number, each debt its
    // own record); otherwise by the law's date and number and the previous balance.
    bool OrdemDoAgrupamento = false;
};
void GeraBalancoPPD(TDmArqsBase &g, const TOpcoesDividaFundada &opcoes);
// The columns VLAMORTIZACAO, VLCANCELAMENTO, VLENCAMPACAO, VLATUALIZACAO and VLSALDOATUAL of the debt
// `div` (a ZUVGO_DIC alias), by `opcoes`; with `peloNumero` the debt's movements are those of its number
// (CODDIC), else those keyed to it (FK_ZUVGO_DIC).
QString SqlValoresDivida(const QString &div, const TOpcoesDividaFundada &opcoes, bool peloNumero = false);
// How BLP builds its table and reports its check.
struct TOpcoesBalancoBLP {
    TOpcoesDividaFundada Divida;
    // The guidance of B.BLP.00001 ends with the note on the control accounts (the "63" balances taken
    // from the "237" accounts).
    bool NotaContasControle = false;
    // (Without `NotaContasControle`.) The guidance on B.BLP.00001's check ends with an empty line after
    // its last rule (two line breaks).
    bool RegrasComLinhaFinal = false;
    // The journal alone in the older grouping (SqlRazaoBLPDiario): no debt register, no credits
    // document, the "1232105" accounts left out, the liabilities' group "01" on the "632" accounts only.
    bool SoDiario = false;
    // Width of the two amounts of the record (the record is 12 characters longer).
    int LarguraValor = 16;
    // With `SoDiario`: the accounts of the industrial assets (group "05", out of "04") besides "123810201".
    QString ContaBensIndustriais = QStringLiteral("123210198");
    // With `SoDiario`: the prefix of the accounts of the liabilities' group "01" (the control accounts'
    // opening pairs included).
    QString PrefixoPassivoGrupo01 = QStringLiteral("632");
    // With `SoDiario`: no group "05" of the assets (the industrial assets stay in "04").
    bool SemBensIndustriais = false;
    // With `SoDiario`: an entry with a null debit or credit adds nothing to its group (the difference is
    // null); otherwise the null side counts as zero.
    bool NuloNaoSoma = false;
    // With `SoDiario`: the group of the balance for the next exercise takes its extra-budget sheet from
    // the FICHA_EXTRA of the allocation the entry names (DESDIS by FICHA_DES, else FICHA_REC), else of
    // the entity's first allocation on the entry's account; the opening balance takes the sheet the entry
    // names itself, and only the opening balance leaves out the "1232105" accounts; the "217" and "227"
    // accounts are left out, and the "1136" and "1211206" accounts are no credits of group "06".
    // Otherwise both take the sheet the entry names and the "1232105" accounts are left out of both.
    bool FichaExtraPelaDotacao = false;
    // With `SoDiario`: the journal and the chart alone, without the sheets' balance type: the
    // liabilities' "2188" and "2288" accounts in group "03", the permanent "21" in "05", the "22" in
    // "06" and "07", the "23" in "08", the balances of "631710000" and "631100000" of an entity taken
    // from its "237110100" and "237110200" where it has one (a row of the exercise, or the opening pair,
    // which goes to the run's entity when no chosen entity has an opening on the account); the assets'
    // group "05" on the `ContaBensIndustriais` accounts alone (the "123810201" ones stay in "04").
    bool PassivoSemTipoBalanco = false;
};
void GeraBalancoBLP(TDmArqsBase &g, const TOpcoesBalancoBLP &opcoes);
void GeraBalancoREP(TDmArqsBase &g, const TOpcoesDividaFundada &opcoes);
// REP's own query: the city hall's stated result, and the net positions before and after the exercise as
// the credit balance of the "237" accounts of the whole journal (the opening kinds IE <= 2 for the
// position before), instead of the balance sheet's assets less liabilities.
void GeraBalancoREPDoPatrimonioLiquido(TDmArqsBase &g);
struct TOpcoesBalancoREPPatrimonio {
    // Width of the three amounts of the record (the record is 20 characters longer).
    int LarguraValor = 16;
    // One record per chosen entity, every value from the chosen entities' journal up to the exercise:
    // the result as the increasing ("4") less the decreasing ("3") variations, its type "01" when above
    // zero (else "02" and the amount negated); the net position (before and after alike) as the financial
    // and permanent "1" and "2" balances (not "23", fifth digit not "2") less the "6311" and "63171"
    // credit balances, with its sign, typed "01" when the assets exceed the liabilities (an empty sum
    // is lower than any amount). Without it the city hall's stated result and the "237" balances.
    bool PorEntidadeEscolhida = false;
};
void GeraBalancoREPDoPatrimonioLiquido(TDmArqsBase &g, const TOpcoesBalancoREPPatrimonio &opcoes);

// One opening pair that the balance sheet counts for a control account of an entity with no opening
// entry on it: 0,01 debit and 0,01 credit on 1 January, in memory only (the journal is never written).
struct TParAberturaBLP {
    int Entidade = 0;
    QString Conta;
    Currency Debito, Credito;
};
// The control accounts ("237110100", "237110200", "631710000", "631100000", those in the chart) that
// each chosen entity lacks an opening entry (IE <= 1 up to 1 January) on: two pairs' rows per such
// entity and account. Reads only, with bound parameters.
QList<TParAberturaBLP> AjustaSaldoInicialBLP(TDmArqsBase &g);

// Texts of the balance sheet's codes, shown in its log row: "01 - Ativo", "03 - Bens Móveis", and the
// guidance on which accounts fall into which group (19 lines, CR LF).
QString TextoTipoLancamentoBLP(const QString &tipo);
QString TextoTipoContaBLP(const QString &tipo, const QString &conta);
QString TextoRegrasTipoContaBLP();
// The same followed by an empty line and the two lines of the note on the control accounts, the last
// without line break.
QString TextoRegrasTipoContaBLP(bool notaContasControle);

// Loads the stored APC register document of the run's exercise ("APC" + year + ".XML") into `cds`;
// false when there is none. A file of that name in the output folder is imported first, when the user
// confirms it.
bool CarregaDocumentoAPC(TDmArqsBase &g, TClientDataSet &cds);

// Name of an annual file: code + the four-digit exercise + ".txt" ("REC2026.txt").
QString NomeArquivoBalanco(const TDmArqsBase &g, const QString &codigo);

// Bound parameters of a balance query: the entity list (returned, for an IN (...)), ANO (the exercise)
// and INI (its first day).
QString ParametrosBalanco(const TDmArqsBase &g, QVariantMap &params);

// Source of funds of every balance record: the group as an integer, the code zero-filled to two
// digits and cut to its last two ("00" for 869 and for 500), then the binding group when given (the
// six-digit fields). Group 1 with code 5 is "105" in every file and record.
QString FonteBalanco(const QVariant &grupo, const QVariant &codigo, const QVariant &vinculo = QVariant());
// The same, from a row's FONGRUPO, FONCODIGO and VINGRUPO.
QString FonteBalancoDaLinha(TClientDataSet *d);

// Opens the file and runs its body. A failure after the file was opened (a database error, a value that
// cannot be written) leaves the file without trailer (the core drops the unfinished copy), shows the
// file with the error icon and adds an error row naming it before it ends the run; a file that cannot
// be created is reported by the core itself.
void GeraArquivoBalanco(TDmArqsBase &g, const QString &nome, const std::function<void()> &corpo);

// Amount of the current row's column as a Currency (0 for NULL).
inline Currency Valor(TClientDataSet *ds, const char *nome) {
    return ds->FieldByName(QLatin1String(nome)).AsCurrency();
}

// SQL columns FONGRUPO and FONCODIGO of a source held in the expressions `grupo` and `codigo`: both as
// integers and the code 869 as 0, so that every spelling of one source ("5", "05", "869", "00") falls
// into one group and one record; one blank or stored as no number is null.
QString SqlFonte(const QString &grupo, const QString &codigo);
// The same two values without their names: the group's, then the code's expression.
std::pair<QString, QString> SqlValoresFonte(const QString &grupo, const QString &codigo);
// SQL columns GRUPOGRAVADO and CODIGOGRAVADO: the source of the rows `t` as they store it, by which the
// sources are ordered (group and code as texts; with `fonte869Como00` the code "869" read as "00").
QString SqlFonteGravada(const QString &t, bool fonte869Como00);
// The same of journal rows whose empty group or code stands for "1" / "00", as texts of the sources' widths.
QString SqlFonteGravadaComPadroes(const QString &t, bool fonte869Como00);
// The group and the code of the journal rows `t` as they store them, an empty one read as "1" / "00".
QString SqlGrupoComPadrao(const QString &t);
QString SqlCodigoComPadrao(const QString &t);
// How APB finds and classifies its assets: `SoComUnidadePatrimonial` leaves out an asset whose sub-unit
// (PT_CADPATS) or whose sub-unit's patrimonial unit (PT_CADPATD) has no row; `TipoBem03Em123210198`
// gives the asset type "03" to the lines on an account starting "123210198" (of the asset and of the
// per-account query), which are otherwise real estate ("02").
// `SoComUnidadeOrcamentaria` (with `SoComUnidadePatrimonial`) also leaves out an asset whose patrimonial
// unit names no budget unit (TABUNIDADE by its power, organ and unit), as B.APB.00001 reports.
// `EntidadePelaSubunidade` (with `SoComUnidadePatrimonial`) takes the court organ and unit codes of the
// record from the entity of the asset's sub-unit (EMPRESA_SET), not from the asset's own entity; the
// run's entities still select the assets by their own entity.
// `TipoBem03Em123111000` gives the type "03" to the asset lines on an account starting "123111000" and
// leaves the per-account query without its "03" for "123810201" (there the "01" accounts come first, so
// such an asset keeps its own values).
struct TOpcoesBalancoAPB {
    bool SoComUnidadePatrimonial = false;
    bool TipoBem03Em123210198 = false;
    bool SoComUnidadeOrcamentaria = false;
    bool EntidadePelaSubunidade = false;
    bool TipoBem03Em123111000 = false;
    // The type "03" on every account starting "1232101" (instead of the "123210198" ones).
    bool TipoBem03Em1232101 = false;
    // One row per asset on its own account (CODIGO_CPL_PAT), also for an asset without movements, and
    // no per-account values: an asset with movements on "1231" and "1232" accounts keeps its own kinds
    // and values. Otherwise one row per account of its movements.
    bool SoContaDoBem = false;
    // A sale ('B' incorporated 'S') of the year is written off at its book value (VALOR_MOV with its
    // sign inverted), without sale value, gain or loss; the depreciation adds the write-offs
    // incorporated 'D'. Otherwise the alienation is the sale value, a gain adds to the revaluation and a
    // loss to the depreciation.
    bool BaixasPeloValorDoBem = false;
    // A negative revaluation is written without its sign; otherwise as none, added to the depreciation.
    bool ReavaliacaoSemSinal = false;
    // No check of the patrimonial units without power, organ and unit; the checks of the assets are
    // numbered from B.APB.00001 (description, type, work, commitment) instead of from B.APB.00002.
    bool SemVerificacaoDeUnidades = false;
    // The revaluation is written as it is, with its sign; otherwise a negative one is written as none
    // and added to the depreciation.
    bool ReavaliacaoComSinal = false;
    // A query of its own: one row per asset of a "1231" or "1232" account (not "1232105"), also one
    // disposed of in an earlier year, and per distinct combination of its vehicle, commitment and work
    // (the commitment's work or the asset's); the organ and unit of the sub-unit's entity, the
    // patrimonial unit naming a budget unit; the commitment and work numbers the asset's code when
    // missing, their years the acquisition's. Values by the movement dates: the previous balance the
    // movements before the exercise (of an asset acquired before it), the acquisition of the year (not
    // donated), a donation of any year, the revaluations ('R') of the year, the write-offs ('B') of the
    // year split by sale value (alienation), receiver (donation) or neither (depreciation), the current
    // balance every 'A', 'R' and 'B' movement. The options of the rows by movement do not apply.
    bool UmaLinhaPorVinculo = false;
    // The alienation of an asset's row is the sale value of its sales ('B' incorporated 'S') alone, a
    // write-off incorporated 'D' counting whole in the depreciation; otherwise the write-offs
    // incorporated 'D' are alienations by their sale value too, their loss the depreciation.
    bool AlienacaoSoDasVendas = false;
};
void GeraBalancoAPB(TDmArqsBase &g, const TOpcoesBalancoAPB &opcoes);

// Where APC takes the permanent credits from.
struct TOpcoesBalancoAPC {
    // From the journal (the credit accounts "1125", "1211_04", "1126", "1211_05", "1213" and the other
    // permanent "1" accounts but "123"), one record per organ, unit, title and type; otherwise from the
    // stored register document.
    bool DoDiario = false;
};
void GeraBalancoAPC(TDmArqsBase &g, const TOpcoesBalancoAPC &opcoes);

// Where ROP takes the values of a public work from.
struct TOpcoesBalancoROP {
    // From the asset linked to the work (CODBEM): its acquisition value, the revaluation as the
    // acquisition less the current value, the depreciation as its disposals ("B", any year) and the
    // current value; a work without asset, or whose asset's acquisition value is zero, takes its own
    // value as acquisition and current value. Otherwise the work's own value and zeros.
    bool ValoresDoBem = false;
};
void GeraBalancoROP(TDmArqsBase &g, const TOpcoesBalancoROP &opcoes);

// Whom IDE reports as the head of government.
struct TOpcoesBalancoIDE {
    // The city hall's manager (a responsibility type beginning "1" or "2") with his address; otherwise
    // the head of government (type "8").
    bool ChefePeloGestor = false;
};
void GeraBalancoIDE(TDmArqsBase &g, const TOpcoesBalancoIDE &opcoes);


// What DDA holds besides its trailer.
struct TOpcoesBalancoDDA {
    // One record of empty values (its date in blanks, 512 characters as the trailer) before the
    // trailer; otherwise the trailer alone.
    bool RegistroVazio = false;
};
void GeraBalancoDDA(TDmArqsBase &g, const TOpcoesBalancoDDA &opcoes);
