#include "model/people/serviceseleve.h"

#include "foundation/errors/exception.h"
#include "model/people/eleves.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace serviceseleve {

class TServiceEleveMinimal : public TImplemente<TObjetInterfacable, IServiceEleve> {
    ZV_CLASSE(TServiceEleveMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceEleveMinimal(TXiEleve* AXi) : TImplemente(true), FXi(AXi) {}

    void AffecterPhoto(uint32_t AEleve, uint32_t AFichierExterne) override {
        TypeEleve eleve = FXi->ArticleExistant(AEleve);
        eleve.NumeroPhoto = AFichierExterne;
        TTransactionPortee transaction(*FXi);
        if (!FXi->ModifierArticle(AEleve, eleve))
            throw Exception(QStringLiteral("Modification de la photo refusée"));
        transaction.Valider();
    }

private:
    TXiEleve* FXi;
};

} // namespace serviceseleve

Ref<IServiceEleve> CreerServiceEleve(TXiEleve* AXi) {
    return Creer<serviceseleve::TServiceEleveMinimal>(AXi);
}

} // namespace zv
