#include "RegCommand.h"

#include "common/StandinSupport.h"

int main(int argc, char **argv)
{
    if (!standin::attachMachine("reg"))
        return 1;
    RegCommand command;
    return command.run(standin::arguments(argc, argv));
}
