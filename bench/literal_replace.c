/* The yardstick for the preview of a replace rule: the rule read literally.
 *   literal_replace WHAT WITH [DIR]
 * lists DIR's MP3 files (any letter case) and for each name, 1001 times over, searches the
 * name from its start for WHAT and makes the new name of the text before the first
 * occurrence, WITH and the text after it; it stops early once WHAT is gone. Each name and its new
 * name go to standard output, a tab between them, one file a line, as velmora-cli lists
 * a preview. Bytes are compared as they are: the names are taken as UTF-8. */
#define _GNU_SOURCE
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

enum { kPasses = 1001 };

static int is_mp3(const char* name) {
  size_t length = strlen(name);
  return length > 4 && strcasecmp(name + length - 4, ".mp3") == 0;
}

int main(int argc, char** argv) {
  if (argc < 3 || argv[1][0] == '\0') {
    fprintf(stderr, "usage: literal_replace WHAT WITH [DIR]\n");
    return 2;
  }
  const char *what = argv[1], *with = argv[2], *dir = argc > 3 ? argv[3] : ".";
  const size_t what_length = strlen(what), with_length = strlen(with);
  DIR* folder = opendir(dir);
  if (folder == NULL) {
    perror(dir);
    return 1;
  }
  struct dirent* entry;
  while ((entry = readdir(folder)) != NULL) {
    if (entry->d_name[0] == '.' || !is_mp3(entry->d_name)) continue;
    size_t length = strlen(entry->d_name);
    char* name = strdup(entry->d_name);
    for (int pass = 0; pass < kPasses; ++pass) {
      const char* found = strstr(name, what);
      if (found == NULL) break;
      const size_t before = (size_t)(found - name), after = length - before - what_length;
      char* next = malloc(length - what_length + with_length + 1);
      memcpy(next, name, before);
      memcpy(next + before, with, with_length);
      memcpy(next + before + with_length, found + what_length, after + 1);
      free(name);
      name = next;
      length += with_length - what_length;
    }
    printf("%s\t%s\n", entry->d_name, name);
    free(name);
  }
  closedir(folder);
  return 0;
}
