#include "model/grading/creationsnotation.h"

#include "model/base/servicesminimaux.h"
#include "model/grading/devoirs.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace creationsnotation {

// The example calendars: their names and the names of their periods.
struct TExempleCalendrier {
    const char* FLibelle;
    std::initializer_list<const char*> FPeriodes;
};

class TServiceCalendrierNotationMinimal : public TImplemente<TObjetInterfacable, IServiceCalendrierNotation> {
    ZV_CLASSE(TServiceCalendrierNotationMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceCalendrierNotationMinimal(TXiCalendrierNotation* ACalendriers, TXiPeriodeNotation* APeriodes)
        : TImplemente(true), FCalendriers(ACalendriers), FPeriodes(APeriodes) {}

    void CreerArticlesExemples() override {
        static const TExempleCalendrier exemples[] = {
            {"Semestres", {"Semestre 1", "Semestre 2"}},
            {"Trimestres", {"Trimestre 1", "Trimestre 2", "Trimestre 3"}},
        };
        TTransactionPortee transactionCalendriers(*FCalendriers);
        TTransactionPortee transactionPeriodes(*FPeriodes);
        for (const TExempleCalendrier& exemple : exemples) {
            const QString libelle = QString::fromUtf8(exemple.FLibelle);
            if (FCalendriers->CalendrierDeLibelle(libelle) != 0)
                continue;
            TypeCalendrierNotation calendrier;
            FCalendriers->InitialiserArticle(calendrier);
            calendrier.Libelle = libelle;
            const uint32_t numero = FCalendriers->Ajouter(calendrier);
            for (const char* nom : exemple.FPeriodes) {
                TypePeriodeNotation periode;
                FPeriodes->InitialiserArticle(periode);
                periode.Libelle = QString::fromUtf8(nom);
                if (FPeriodes->PeriodeDeLibelle(periode.Libelle) != 0)
                    continue;
                periode.NumeroCalendrierNotation = numero;
                periode.Proprietaire = calendrier.Proprietaire;
                periode.Abrev = TXiPeriodeNotation::AbreviationParDefaut(periode.Libelle);
                FPeriodes->Ajouter(periode);
            }
        }
        transactionPeriodes.Valider();
        transactionCalendriers.Valider();
    }

    // A refused calendar is skipped, unless AOption asks to stop at the first failure; no result.
    Ref<IResultat> ModifierProprioCalendriers(std::span<const uint32_t> ATableauCalendriersNotation,
                                              uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) override {
        for (uint32_t numero : ATableauCalendriersNotation) {
            TypeCalendrierNotation calendrier;
            if (!FCalendriers->Lire(numero, calendrier)) {
                if (AOption == TypeOptionOperationTableau::OOT_AnnulerSiErreur)
                    FCalendriers->ArticleExistant(numero);
                continue;
            }
            calendrier.Proprietaire = ANumeroCopieUtilisateur;
            try {
                TTransactionPortee transaction(*FCalendriers);
                FCalendriers->ModifierArticle(numero, calendrier);
                transaction.Valider();
            } catch (const Exception&) {
                if (AOption == TypeOptionOperationTableau::OOT_AnnulerSiErreur)
                    throw;
            }
        }
        return nullptr;
    }

    void Creer(const QString&, uint32_t&) override { OperationNonAssuree("IServiceCalendrierNotation", "Creer"); }
    Ref<IResultat> DupliquerTableau(std::span<const uint32_t>, TCardinalDynArray&, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceCalendrierNotation", "DupliquerTableau"); }
    void ModifierLibelle(uint32_t, const QString&) override { OperationNonAssuree("IServiceCalendrierNotation", "ModifierLibelle"); }
    Ref<IResultat> Supprimer(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceCalendrierNotation", "Supprimer"); }

private:
    TXiCalendrierNotation* FCalendriers;
    TXiPeriodeNotation* FPeriodes;
};

class TServiceDecisionMinimal : public TImplemente<TObjetInterfacable, IServiceDecision> {
    ZV_CLASSE(TServiceDecisionMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceDecisionMinimal(TXiDecision* ADecisions) : TImplemente(true), FDecisions(ADecisions) {}
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override {
        TypeDecision decision;
        FDecisions->InitialiserArticle(decision);
        decision.Libelle = ALibelle;
        TTransactionPortee transaction(*FDecisions);
        ANumeroCree = FDecisions->Ajouter(decision);
        transaction.Valider();
    }

    void ModifierLibelle(uint32_t, const QString&) override { OperationNonAssuree("IServiceDecision", "ModifierLibelle"); }
    void Supprimer(uint32_t) override { OperationNonAssuree("IServiceDecision", "Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceDecision", "SupprimerTableau"); }

private:
    TXiDecision* FDecisions;
};

} // namespace creationsnotation

Ref<IServiceCalendrierNotation> CreerServiceCalendrierNotation(TXiCalendrierNotation* ACalendriers,
                                                               TXiPeriodeNotation* APeriodes) {
    return Creer<creationsnotation::TServiceCalendrierNotationMinimal>(ACalendriers, APeriodes);
}

Ref<IServiceDecision> CreerServiceDecision(TXiDecision* ADecisions) {
    return Creer<creationsnotation::TServiceDecisionMinimal>(ADecisions);
}

void DeclarerServiceCalendrierNotation() {
    DeclarerServiceInvocable<IServiceCalendrierNotation, TRelaisServiceCalendrierNotation>();
    DeclarerServiceInvocable<IServiceDecision, TRelaisServiceDecision>();
}

} // namespace zv
