// Name lookups as a 1C script makes them before every call: through the
// component's interface (upper-cased name index) and, beside it, the plain
// scan of the tables that upper-cases every name it compares.
#include <benchmark/benchmark.h>

#include "cvexo_1c.h"
#include "method_table.h"
#include "name_index.h"
#include "property_table.h"

namespace {

// The last property and the last method, by their Russian names: the worst case of a scan.
constexpr char16_t kLastProperty[] = u"НомерСтроки";
constexpr char16_t kLastMethod[] = u"ПечатьОтчетовЭЖ";

class Component {
public:
    Component()
    {
        Cvexo_1c::Create(nullptr, IID_ILanguageExtender, reinterpret_cast<void**>(&extender));
        extender->QueryInterface(IID_IInitDone, reinterpret_cast<void**>(&initDone));
        initDone->Init(nullptr);
    }
    ~Component()
    {
        initDone->Done();
        initDone->Release();
        extender->Release();
    }
    ILanguageExtender* extender = nullptr;
    IInitDone* initDone = nullptr;
};

void FindThroughInterface(benchmark::State& state, const char16_t* name, bool property)
{
    Component component;
    BSTR text = AllocBstr(name);
    LONG index = -1;
    for (auto _ : state) {
        if (property)
            component.extender->FindProp(text, &index);
        else
            component.extender->FindMethod(text, &index);
        benchmark::DoNotOptimize(index);
    }
    SysFreeString(text);
}

void BM_FindPropLastRussian(benchmark::State& state) { FindThroughInterface(state, kLastProperty, true); }
BENCHMARK(BM_FindPropLastRussian);

void FindByScan(benchmark::State& state, const std::vector<NamePair>& names, const char16_t* wanted)
{
    const std::u16string name = wanted;
    for (auto _ : state) benchmark::DoNotOptimize(FindNameLinear(names, name));
}

void BM_FindPropLastRussianScan(benchmark::State& state) { FindByScan(state, PropertyNames(), kLastProperty); }
BENCHMARK(BM_FindPropLastRussianScan);

void BM_FindMethodLastRussian(benchmark::State& state) { FindThroughInterface(state, kLastMethod, false); }
BENCHMARK(BM_FindMethodLastRussian);

void BM_FindMethodLastRussianScan(benchmark::State& state) { FindByScan(state, MethodCompareNames(), kLastMethod); }
BENCHMARK(BM_FindMethodLastRussianScan);

}  // namespace
