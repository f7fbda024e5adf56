#include "game/tutorial/GuideLevel.h"
#include "support/GlobalsTest.h"
#include <set>
using GuideLevelTest = GlobalsTest;
TEST_F(GuideLevelTest, Explore)
{
    GuideLevel level; auto& h = level.m_History;
    std::vector<GuideStep> per; for (auto& s : level.m_GuideStepList) for (int i=0;i<s.m_TargetNum;++i) per.push_back(s);
    const CellList all = h.m_UseCellDataList; std::set<unsigned> seen; int stuck=0,dead=0,nohint=0;
    std::function<void(size_t,unsigned)> go=[&](size_t n, unsigned m){
        if(!seen.insert(m).second||n==per.size())return;
        bool any=false;
        for(size_t i=0;i<all.size();++i)for(size_t j=i+1;j<all.size();++j){auto a=all[i],b=all[j];
            if(!a->IsNotFindNum()||!b->IsNotFindNum()||!a->CheckCanMerge(b)||!h.CheckIsNear(a,b,per[n].m_LinkType))continue;
            any=true; h.FindCellPair(*a,*b); go(n+1,m|1u<<i|1u<<j); h.Undo();}
        if(!any){ (h.CheckGameFailure()?dead:stuck)++; printf("n=%zu dead=%d %x\n",n,h.CheckGameFailure(),m);}
        else if(!h.TryFindCellPair(per[n].m_LinkType,MergeType::Freedom)) nohint++;
    };
    go(0,0); printf("states %zu stuck %d dead %d nohint %d\n",seen.size(),stuck,dead,nohint);
    for(auto&s:per){auto p=h.TryFindCellPair(s.m_LinkType,s.m_MergeType); if(!p)break; printf("cell %d %d\ncell %d %d\n",p->first->m_Pos.line,p->first->m_Pos.column,p->second->m_Pos.line,p->second->m_Pos.column);h.FindCellPair(*p->first,*p->second);}
}
