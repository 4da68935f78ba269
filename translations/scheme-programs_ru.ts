<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Programs</name>
    <message>
        <source>one file is wanted</source>
        <translation>нужен один файл</translation>
    </message>
    <message>
        <source>a file is wanted</source>
        <translation>нужен файл</translation>
    </message>
    <message>
        <source>one file is wanted, not %1</source>
        <translation>нужен один файл, а не %1</translation>
    </message>
    <message>
        <source>-o NEWPAIR is wanted</source>
        <translation>нужен параметр -o НОВАЯ</translation>
    </message>
    <message>
        <source>--library %1 is not a folder</source>
        <translation>--library %1: это не папка</translation>
    </message>
    <message>
        <source>%1 checked: %2 clean, %3 with problems; %4, %5</source>
        <translation>проверено: %1; без неполадок %2, с неполадками %3; %4, %5</translation>
    </message>
    <message numerus="yes">
        <source>%n pair(s)</source>
        <translation>
            <numerusform>%n пара</numerusform>
            <numerusform>%n пары</numerusform>
            <numerusform>%n пар</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n неполадка</numerusform>
            <numerusform>%n неполадки</numerusform>
            <numerusform>%n неполадок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n замечание</numerusform>
            <numerusform>%n замечания</numerusform>
            <numerusform>%n замечаний</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing to drop or cut</source>
        <translation>убирать и укорачивать нечего</translation>
    </message>
    <message>
        <source>wrote %1 (%2) and %3 (%4)</source>
        <translation>записаны %1 (%2) и %3 (%4)</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s)</source>
        <translation>
            <numerusform>%n элемент</numerusform>
            <numerusform>%n элемента</numerusform>
            <numerusform>%n элементов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n линия</numerusform>
            <numerusform>%n линии</numerusform>
            <numerusform>%n линий</numerusform>
        </translation>
    </message>
    <message>
        <source>--file wants the elements file or the links file of a pair</source>
        <translation>--file требует файл элементов или файл линий пары</translation>
    </message>
    <message>
        <source>longer than %1 bytes, too long to dump</source>
        <translation>длиннее %1 байт, слишком длинный для dump</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>длиннее %1 байт</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>usage: scheme-tool info PAIR...
Prints where each pair is, how many records each file holds, and the records as
tables.
</source>
        <translation>использование: scheme-tool info ПАРА...
Печатает, где лежит каждая пара, сколько записей в каждом файле, и сами записи
в виде таблиц.
</translation>
    </message>
    <message>
        <source>usage: scheme-tool check [--library DIR] PAIR|FOLDER...
Prints every problem found, one a line; a folder checks every pair in it. Pictures
are looked up in DIR, by default the working directory.
</source>
        <translation>использование: scheme-tool check [--library ПАПКА] ПАРА|ПАПКА...
Печатает каждую найденную неполадку, по одной в строке; для папки проверяется каждая
пара в ней. Картинки ищутся в ПАПКЕ --library, по умолчанию в рабочей папке.
</translation>
    </message>
    <message>
        <source>usage: scheme-tool salvage PAIR -o NEWPAIR [--force]
Writes what can be kept as a new pair, which the editor always opens.
</source>
        <translation>использование: scheme-tool salvage ПАРА -o НОВАЯ [--force]
Записывает всё, что можно сохранить, как новую пару, которую редактор всегда откроет.
</translation>
    </message>
    <message>
        <source>usage: scheme-tool dump PAIR [--json] [--file]
Prints the pair as stable text, or as JSON; with --file only the file named.
</source>
        <translation>использование: scheme-tool dump ПАРА [--json] [--file]
Печатает пару как устойчивый текст или как JSON; с --file только названный файл.
</translation>
    </message>
    <message>
        <source>usage: scheme-tool load TEXT -o NEWPAIR [--force]
Writes the pair that a dump describes, byte for byte; TEXT may be - for standard
input.
</source>
        <translation>использование: scheme-tool load ТЕКСТ -o НОВАЯ [--force]
Записывает пару, которую описывает вывод dump, байт в байт; ТЕКСТ может быть -,
стандартный ввод.
</translation>
    </message>
    <message>
        <source>a command is wanted</source>
        <translation>нужна команда</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>неизвестная команда %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number</source>
        <translation>%1 «%2»: это не целое число</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <translation>%1 %2 вне пределов от %3 до %4</translation>
    </message>
    <message>
        <source>fields are parted by one space</source>
        <translation>поля разделяются одним пробелом</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a field here</source>
        <translation>«%1»: здесь нет такого поля</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 дан дважды</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>нет поля %1</translation>
    </message>
    <message>
        <source>Length is written only above 50</source>
        <translation>Length пишется только при длине больше 50</translation>
    </message>
    <message>
        <source>the name has %1 characters, not 50</source>
        <translation>в имени %1 знаков, а не 50</translation>
    </message>
    <message>
        <source>the name has %1 characters, not at most 50</source>
        <translation>в имени %1 знаков, а не 50 или меньше</translation>
    </message>
    <message>
        <source>Rest does not fit after the name</source>
        <translation>Rest не помещается после имени</translation>
    </message>
    <message>
        <source>the section ends after %1 of its %2 records</source>
        <translation>раздел кончается после %1 из своих %2 записей</translation>
    </message>
    <message>
        <source>record %1 is wanted here</source>
        <translation>здесь нужна запись %1</translation>
    </message>
    <message>
        <source>trailing bytes are 1 to %1 bytes</source>
        <translation>хвост — от 1 до %1 байт</translation>
    </message>
    <message>
        <source>the text goes on after its links</source>
        <translation>текст продолжается после линий</translation>
    </message>
    <message>
        <source>&quot;elements N&quot; or &quot;links N&quot; is wanted here</source>
        <translation>здесь нужно «elements N» или «links N»</translation>
    </message>
    <message>
        <source>the count</source>
        <translation>число</translation>
    </message>
    <message>
        <source>the text has neither elements nor links</source>
        <translation>в тексте нет ни элементов, ни линий</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n запись</numerusform>
            <numerusform>%n записи</numerusform>
            <numerusform>%n записей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n byte(s) more</source>
        <translation>
            <numerusform> и ещё %n байт</numerusform>
            <numerusform> и ещё %n байта</numerusform>
            <numerusform> и ещё %n байт</numerusform>
        </translation>
    </message>
    <message>
        <source> in its first %1 bytes</source>
        <translation> в его первых %1 байтах</translation>
    </message>
    <message>
        <source> (length %1)</source>
        <translation> (длина %1)</translation>
    </message>
    <message>
        <source>record %1: cut the name length %2 to 50</source>
        <translation>запись %1: длина имени %2 укорочена до 50</translation>
    </message>
    <message>
        <source>dropped record %1, past the 20th</source>
        <translation>убрана запись %1, после двадцатой</translation>
    </message>
    <message>
        <source>dropped records %1 to %2, past the 20th</source>
        <translation>убраны записи с %1 по %2, после двадцатой</translation>
    </message>
    <message numerus="yes">
        <source>dropped %n byte(s) after the last whole record</source>
        <translation>
            <numerusform>убран %n байт после последней целой записи</numerusform>
            <numerusform>убраны %n байта после последней целой записи</numerusform>
            <numerusform>убраны %n байт после последней целой записи</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; kept no links</source>
        <translation>%1; линии не сохранены</translation>
    </message>
    <message numerus="yes">
        <source>dropped record %1: it joins %2 and %3 of %n element(s)</source>
        <translation>
            <numerusform>убрана запись %1: она соединяет %2 и %3 из %n элемента</numerusform>
            <numerusform>убрана запись %1: она соединяет %2 и %3 из %n элементов</numerusform>
            <numerusform>убрана запись %1: она соединяет %2 и %3 из %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>dropped record %1, past the 20th link kept</source>
        <translation>убрана запись %1, после двадцатой сохранённой линии</translation>
    </message>
    <message>
        <source>no picture named</source>
        <translation>картинка не названа</translation>
    </message>
    <message>
        <source>longer than %1 bytes; only those were checked</source>
        <translation>длиннее %1 байт; проверены только они</translation>
    </message>
    <message>
        <source>past the 20th record (%1 records in all)</source>
        <translation>после двадцатой записи (всего записей: %1)</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) after record %1 make[s] no whole record</source>
        <translation>
            <numerusform>%n байт после записи %1 не составляет целой записи</numerusform>
            <numerusform>%n байта после записи %1 не составляют целой записи</numerusform>
            <numerusform>%n байт после записи %1 не составляют целой записи</numerusform>
        </translation>
    </message>
    <message>
        <source>name length %1 is above 50</source>
        <translation>длина имени %1 больше 50</translation>
    </message>
    <message>
        <source>centre %1 overflows a repaint</source>
        <translation>центр %1 переполняет перерисовку</translation>
    </message>
    <message>
        <source>centre %1 is outside the %2 x %3 canvas</source>
        <translation>центр %1 вне поля %2 x %3</translation>
    </message>
    <message>
        <source>picture %1: %2</source>
        <translation>картинка %1: %2</translation>
    </message>
    <message>
        <source>same centre %1 as record %2</source>
        <translation>тот же центр %1, что у записи %2</translation>
    </message>
    <message>
        <source>%1 %2 is not an element (there are none)</source>
        <translation>%1 %2: такого элемента нет (элементов нет вовсе)</translation>
    </message>
    <message>
        <source>%1 %2 is not an element (1 to %3)</source>
        <translation>%1 %2: такого элемента нет (есть с 1 по %3)</translation>
    </message>
    <message>
        <source>kind %1 is neither 1 nor 2; the link is not drawn</source>
        <translation>вид %1 — ни 1, ни 2; линия не рисуется</translation>
    </message>
    <message>
        <source>its coordinates overflow a repaint</source>
        <translation>её координаты переполняют перерисовку</translation>
    </message>
    <message>
        <source>both ends are element %1</source>
        <translation>оба конца — элемент %1</translation>
    </message>
    <message>
        <source>record %1: </source>
        <translation>запись %1: </translation>
    </message>
    <message>
        <source>note: </source>
        <translation>замечание: </translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>-o needs a file or folder name</source>
        <translation>-o требует имя файла или папки</translation>
    </message>
    <message>
        <source>--library needs a folder name</source>
        <translation>--library требует имя папки</translation>
    </message>
    <message>
        <source>--format must be png, svg or pdf</source>
        <translation>--format должен быть png, svg или pdf</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to %2</source>
        <translation>%1 должен быть целым числом от 1 до %2</translation>
    </message>
    <message>
        <source>--gallery needs a folder name</source>
        <translation>--gallery требует имя папки</translation>
    </message>
    <message>
        <source>--thumbnail and --gallery do not go together</source>
        <translation>--thumbnail и --gallery вместе не даются</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <translation>%1 не даётся вместе с %2</translation>
    </message>
    <message>
        <source>--gallery names its folder itself; -o does not go with it</source>
        <translation>--gallery сам называет свою папку; -o с ним не даётся</translation>
    </message>
    <message>
        <source>no scheme given</source>
        <translation>не дано ни одной схемы</translation>
    </message>
    <message>
        <source>usage: scheme-render [--grid] [--scale N] [--library DIR] [--format png|svg|pdf]
                     [--jobs N] [--force] [-o OUTPUT] SCHEME...
       scheme-render --thumbnail SIZE [--library DIR] -o OUTPUT.png SCHEME
       scheme-render --gallery OUT [--library DIR] [--jobs N] [--force] FOLDER...
</source>
        <translation>использование: scheme-render [--grid] [--scale N] [--library ПАПКА] [--format png|svg|pdf]
                     [--jobs N] [--force] [-o ВЫВОД] СХЕМА...
       scheme-render --thumbnail РАЗМЕР [--library ПАПКА] -o ВЫВОД.png СХЕМА
       scheme-render --gallery ВЫВОД [--library ПАПКА] [--jobs N] [--force] ПАПКА...
</translation>
    </message>
    <message>
        <source>%1: holds files of its own and no gallery (--force writes into it)</source>
        <translation>%1: в папке свои файлы и нет галереи (--force пишет в неё)</translation>
    </message>
    <message>
        <source>%1: not a folder, and several schemes are to be drawn</source>
        <translation>%1: это не папка, а рисовать нужно несколько схем</translation>
    </message>
    <message>
        <source>%1: the name must end in .png, .svg or .pdf</source>
        <translation>%1: имя должно кончаться на .png, .svg или .pdf</translation>
    </message>
    <message>
        <source>%1: the name&apos;s ending differs from --format</source>
        <translation>%1: окончание имени расходится с --format</translation>
    </message>
    <message>
        <source>%1: also the drawing of %2</source>
        <translation>%1: это также рисунок %2</translation>
    </message>
    <message>
        <source>%1: %2 (in %3, drawn as an empty frame)</source>
        <translation>%1: %2 (в %3, нарисована пустой рамкой)</translation>
    </message>
    <message>
        <source>%1: not a scheme, so no thumbnail</source>
        <translation>%1: это не схема, миниатюры не будет</translation>
    </message>
    <message>
        <source>%1 in the gallery, %2 written, %3 removed</source>
        <translation>в галерее: %1; записано: %2; удалено: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n scheme(s)</source>
        <translation>
            <numerusform>%n схема</numerusform>
            <numerusform>%n схемы</numerusform>
            <numerusform>%n схем</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 records)</source>
        <translation> (записей: %1)</translation>
    </message>
    <message>
        <source> (record %1: name length %2)</source>
        <translation> (запись %1: длина имени %2)</translation>
    </message>
    <message>
        <source> (record %1: element %2 of %3)</source>
        <translation> (запись %1: элемент %2 из %3)</translation>
    </message>
    <message>
        <source>Try &apos;scheme-render --help&apos; for more.
</source>
        <translation>Подробнее: «scheme-render --help».
</translation>
    </message>
    <message>
        <source>%1 drawn, %2 failed</source>
        <translation>нарисовано: %1, не удалось: %2</translation>
    </message>
    <message numerus="yes">
        <source>, %n picture(s) not loaded</source>
        <translation>
            <numerusform>, не загружена %n картинка</numerusform>
            <numerusform>, не загружены %n картинки</numerusform>
            <numerusform>, не загружено %n картинок</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the folder cannot be created</source>
        <translation>%1: папку нельзя создать</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 требует значение</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>File is in use by another program</source>
        <translation>Файл занят другой программой</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Выход за допустимые пределы</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Переполнение целого числа</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Деление на ноль</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Не хватает памяти</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Недопустимое растровое изображение</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Не удаётся открыть файл</translation>
    </message>
    <message>
        <source>already exists (--force replaces it)</source>
        <translation>уже существует (--force заменяет его)</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <translation>%1: это не папка</translation>
    </message>
    <message>
        <source>--thumbnail needs one scheme and -o OUTPUT</source>
        <translation>--thumbnail требует одну схему и -o ВЫВОД</translation>
    </message>
    <message>
        <source>usage: scheme-tool COMMAND ...
  info    PAIR...                           counts, location and the records as tables
  check   [--library DIR] PAIR|FOLDER...    every problem found, one line each
  salvage PAIR -o NEWPAIR [--force]         what can be kept, as a new pair
  dump    PAIR [--json] [--file]            the pair as stable text, for diffs; with
                                            --file only the file named
  load    TEXT -o NEWPAIR [--force]         the reverse of dump, byte for byte
  versions PAIR                             the earlier versions kept of the pair
PAIR is either file of a pair; NEWPAIR is named as Save as names it (x.sch gives X.ob
and X.lin). TEXT may be - for standard input. Nothing is overwritten without --force;
a pair so replaced is kept first as an earlier version.
COMMAND --help tells one command&apos;s use. -h is --help, -V is --version.
Exit status: 0 all good, 1 some files failed or have problems, 2 a wrong command line.
</source>
        <translation>использование: scheme-tool КОМАНДА ...
  info    ПАРА...                           число записей, место и записи в виде таблиц
  check   [--library ПАПКА] ПАРА|ПАПКА...   все найденные неполадки, по одной в строке
  salvage ПАРА -o НОВАЯ [--force]           всё, что можно сохранить, как новая пара
  dump    ПАРА [--json] [--file]            пара как устойчивый текст для сравнения;
                                            с --file только названный файл
  load    ТЕКСТ -o НОВАЯ [--force]          обратное к dump, байт в байт
  versions ПАРА                             сохранённые прежние версии пары
ПАРА: любой из двух файлов пары; НОВАЯ называется так, как её назвало бы «Сохранить
как» (x.sch даёт X.ob и X.lin). ТЕКСТ может быть -, стандартный ввод. Без --force
ничего не перезаписывается; заменяемая так пара сперва сохраняется как прежняя версия.
КОМАНДА --help рассказывает об одной команде. -h значит --help, -V значит --version.
Код выхода: 0 всё в порядке, 1 часть файлов не обработана или с неполадками,
2 неверная командная строка.
</translation>
    </message>
    <message>
        <source>earlier version not kept: %1</source>
        <translation>прежняя версия не сохранена: %1</translation>
    </message>
    <message>
        <source>no state folder: neither XDG_STATE_HOME nor HOME is set</source>
        <translation>нет папки состояния: не заданы ни XDG_STATE_HOME, ни HOME</translation>
    </message>
    <message>
        <source>no earlier versions of %1</source>
        <translation>у %1 нет прежних версий</translation>
    </message>
    <message>
        <source>usage: scheme-tool versions PAIR
Lists the earlier versions of the pair that the editor&apos;s Save and the tool&apos;s --force
kept, oldest first: when, the records of each file, the size and the version&apos;s file,
in $XDG_STATE_HOME/scheme-editor/versions (by default ~/.local/state).
</source>
        <translation>использование: scheme-tool versions ПАРА
Перечисляет прежние версии пары, сохранённые командой «Сохранить» редактора и
параметром --force программы, начиная со старейшей: когда, записи каждого файла, размер
и файл версии, в $XDG_STATE_HOME/scheme-editor/versions (по умолчанию ~/.local/state).
</translation>
    </message>
    <message>
        <source>
Draws schemes as the editor&apos;s canvas shows them, without a display.

  SCHEME           either file of a pair (NAME.ob, NAME.lin, any case), or a folder:
                   every pair in it
  -o OUTPUT, --output OUTPUT
                   a file for one scheme, its format from the ending (.png, .svg,
                   .pdf); or a folder, one file per pair named after it; without
                   -o, NAME.png beside each pair
  --format F       png (the default), svg or pdf, for files named after their pair
  --grid           draw the grid of dots
  --scale N        PNG only: each pixel becomes an N x N square (1 to 16)
  --library DIR    where relative picture names are found (default: the working
                   directory; for --thumbnail and --gallery, the user&apos;s library,
                   after the pair&apos;s own folder)
  --jobs N, -j N   schemes drawn at the same time (default: one per core)
  --force          replace output files that exist already; with --gallery, write
                   into a folder that holds other files
  --thumbnail SIZE the drawn part of SCHEME fitted into SIZE x SIZE pixels, as PNG,
                   for file managers; pictures are looked for beside the pair, then
                   in the library; a red top right corner marks a pair read in part
  --gallery OUT    a web page of the schemes in each FOLDER: OUT/index.html with a
                   thumbnail of each and a search box, and a page for each scheme;
                   run again, it rewrites only what changed
  -h, --help       show this help
  -V, --version    show the version

Exit status: 0 every scheme was drawn, 1 some failed (the rest were drawn),
2 the command line is not valid.
</source>
        <translation>
Рисует схемы так, как их показывает поле редактора, без экрана.

  СХЕМА            любой файл пары (ИМЯ.ob, ИМЯ.lin, в любом регистре) или папка:
                   каждая пара в ней
  -o ВЫВОД, --output ВЫВОД
                   файл для одной схемы, формат по окончанию (.png, .svg, .pdf);
                   или папка, по файлу на пару с её именем; без -o ИМЯ.png
                   рядом с каждой парой
  --format F       png (по умолчанию), svg или pdf, для файлов с именами пар
  --grid           рисовать сетку точек
  --scale N        только PNG: каждая точка становится квадратом N x N (от 1 до 16)
  --library ПАПКА  где ищутся относительные имена картинок (по умолчанию рабочая
                   папка; для --thumbnail и --gallery — библиотека пользователя,
                   после собственной папки пары)
  --jobs N, -j N   сколько схем рисуется одновременно (по умолчанию по одной на ядро)
  --force          заменять уже существующие файлы вывода; с --gallery писать
                   в папку, где лежат другие файлы
  --thumbnail РАЗМЕР нарисованная часть СХЕМЫ, вписанная в РАЗМЕР x РАЗМЕР точек,
                   в PNG, для файловых менеджеров; картинки ищутся рядом с парой,
                   затем в библиотеке; красный правый верхний угол отмечает пару,
                   прочитанную не полностью
  --gallery ВЫВОД  веб-страница схем каждой ПАПКИ: ВЫВОД/index.html с миниатюрой
                   каждой схемы и полем поиска, и по странице на схему; при
                   повторном запуске переписывается только изменившееся
  -h, --help       показать эту справку
  -V, --version    показать версию

Код выхода: 0 нарисованы все схемы, 1 часть не удалась (остальные нарисованы),
2 неверная командная строка.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a hexadecimal byte</source>
        <translation>«%1»: это не шестнадцатеричный байт</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text</source>
        <translation>имя — не текст UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the code page</source>
        <translation>«%1» нет в кодовой странице</translation>
    </message>
    <message>
        <source>a name begins with &quot;</source>
        <translation>имя начинается с &quot;</translation>
    </message>
    <message>
        <source>\%1 is no escape of a name</source>
        <translation>\%1 — не экранирование в имени</translation>
    </message>
    <message>
        <source>the name has no closing &quot;</source>
        <translation>у имени нет закрывающей &quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has an odd number of hexadecimal digits</source>
        <translation>в «%1» нечётное число шестнадцатеричных цифр</translation>
    </message>
</context>
</TS>
