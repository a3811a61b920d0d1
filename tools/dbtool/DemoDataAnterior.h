#pragma once
// The demo's exercises before 2026: the plan in its older tables, and the payroll system's references
// of such an exercise.
#include "foundation/db/FDConnection.h"

namespace demo {

// The plan of the 2026 tables (the plan fill's) copied into the tables before 2026, so that the plan
// files of every exercise tell the same plan: the plan, amendment and guidelines laws in PPA_CADASTRO
// (the amendment in force from 1 January of `ano` with `alteracaoDesdeJaneiro`, else from its
// publication), the programs with their indicators as targets, the actions by power, organ and unit,
// each project's unit of measure; one catalogue row per program and project code (the plan's), as the
// older plan tables are joined to the catalogues by code.
void FillPlanoTabelasAnteriores(TFDConnection &c, int ano, bool alteracaoDesdeJaneiro);

// The plan of `ano` as the tables before 2026 keep it (FillPlanoTabelasAnteriores with the amendment in
// force from 1 January of `ano`, and an older amendment), guidelines targets without a law link, the
// revenue schedule; the city hall's responsible persons of type 1, 2 or 8 in office until the year
// before `ano`, and from 2022 a manager and an accountant succeeding them on 1 January of `ano`; budget
// rows under the sources 5 and 869. Run after the other parts.
void FillPlanejamentoAnterior(TFDConnection &c, int ano);

// Offset of the payroll system's control ids, references and executions of an exercise, so that
// several exercises live side by side in the one payroll database.
int BaseFolhaExercicio(int ano);

// The payroll database's references of `ano` (companies as in the 2026 demo), sent up to March, with
// the control ids of the commitments the payroll system issued itself and the hand-issued ones (of the
// March payroll, until 2022 of the February one, all paid in March).
void FillTasmorExercicio(TFDConnection &c, int ano);

} // namespace demo
